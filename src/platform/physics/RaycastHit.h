// What a physics query found: the touching point, the surface normal there, how far the
// query travelled, and the collider. The collider pointer is valid for the frame of the
// query; hold a Ref to keep it longer.
#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/MeshCollider.h"

struct RaycastHit {
    Vector3 point;      // world position of the contact
    Vector3 normal;     // unit, from the contact towards the sphere's centre
    float distance = 0; // along the ray, of the sphere's centre at contact
    MeshCollider* collider = nullptr;

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
};
