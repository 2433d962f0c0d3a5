#pragma once

class ComponentRegistry;

// The component types that the game's content may name: the engine's and the game's.
const ComponentRegistry& ContentTypes();
