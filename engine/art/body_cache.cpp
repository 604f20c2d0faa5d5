#include "engine/art/body_cache.h"

namespace mc {

std::shared_ptr<const BodyMesh> BodyCache::get(const std::string& key, const BodyDescription& d, std::uint32_t seed) {
    {
        std::lock_guard lock(mutex_);
        auto it = bodies_.find({key, seed});
        if (it != bodies_.end()) return it->second;
    }
    // Built outside the lock, so loaders on several threads build different bodies at once.
    auto body = std::make_shared<const BodyMesh>(generateBody(d, seed));
    std::lock_guard lock(mutex_);
    return bodies_.try_emplace({key, seed}, std::move(body)).first->second;
}

size_t BodyCache::size() const {
    std::lock_guard lock(mutex_);
    return bodies_.size();
}

void BodyCache::clear() {
    std::lock_guard lock(mutex_);
    bodies_.clear();
}

}  // namespace mc
