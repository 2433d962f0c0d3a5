#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
struct Rect;

// The path of an object from its scene's root: names joined by '/', with #N where a name
// would be ambiguous among its siblings, so that the path can be used as a target again.
std::string ObjectPath(const GameObject& object);

// One line of JSON describing an object, as the driver's `print` shows it: its path and every
// member it has, or only the named ones (`print TARGET text active`). `screen` (the object's
// rectangle on the screen, or null) shows only when named, from screenOf.
using ScreenRectOf = std::function<std::optional<Rect>(const GameObject&)>;
std::string DescribeObject(const GameObject& object, const std::vector<std::string>& members = {},
                           const ScreenRectOf& screenOf = {});

// Whether `print` knows a member of that name.
bool IsPrintMember(std::string_view name);

// The driver's `tree`: one object a line, indented two spaces a level.
std::string DescribeTree(const GameObject& object, int depth);

// A number as the driver prints it: rounded to a thousandth, so float noise does not show.
void WriteRoundedNumber(double value, std::string& out);
