#pragma once

class ComponentRegistry;

// Registers the engine's own component types that content may name in a template.
void RegisterEngineComponentTypes(ComponentRegistry& registry);
