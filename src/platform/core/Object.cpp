/*
 * Gives each object an increasing id and a shared liveness block, which can outlive the object so
 * that a Ref may still read it. Destruction requests for null or dead objects do nothing.
 */
#include "platform/core/Object.h"

#include "platform/core/Engine.h"

namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : id_(NextInstanceId()), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() {
    life_->alive = false;
}

void Object::Destroy(Object* object, float delay) {
    if (object && object->isAlive()) {
        Engine::Instance().ScheduleDestroy(object, delay);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object && object->isAlive()) {
        Engine::Instance().DestroyImmediate(object);
    }
}
