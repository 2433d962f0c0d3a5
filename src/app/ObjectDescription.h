#pragma once
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// The path of an object from its scene's root: names joined by '/', with #N where a name
// would be ambiguous among its siblings, so that the path can be used as a target again.
std::string ObjectPath(const GameObject& object);

// One line of JSON describing an object, as the driver's `print` shows it: its path and every
// member it has, or only the named ones (`print TARGET text active`).
std::string DescribeObject(const GameObject& object, const std::vector<std::string>& members = {});

// Whether `print` knows a member of that name.
bool IsPrintMember(std::string_view name);

// The driver's `tree`: one object a line, indented two spaces a level.
std::string DescribeTree(const GameObject& object, int depth);

// A number as the driver prints it: rounded to a thousandth, so float noise does not show.
void WriteRoundedNumber(double value, std::string& out);
