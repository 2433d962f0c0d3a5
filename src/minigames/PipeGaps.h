#pragma once
class Scene;

// The middle (world y) of the gap of the first pipe pair of the flying game that a flyer whose
// left edge is at flyerLeft has not yet left behind; 0 when none is near. A pair without its two
// pipes is passed over. The scripted players of the balance run and of the tests steer by it.
float NextGapMiddle(Scene& scene, float flyerLeft);
