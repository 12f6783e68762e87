// Operations on integer-keyed ordered maps (std::map, keyed by Integer or
// by std::int64_t) that the programs use beside the map's own insert and find.
#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <utility>

// The key's type is taken from the map alone, so that a key of another type
// that converts to it (an int for an Integer key) serves.

// The value under key, or nothing.
template <class K, class V>
std::optional<V> lookup(const std::map<K, V>& map, const std::type_identity_t<K>& key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

// The value under key, or makeDefault() when the key is absent; the default
// is computed only then.
template <class K, class V, class Default>
V findWithDefault(const std::map<K, V>& map, const std::type_identity_t<K>& key, Default makeDefault) {
    const auto found = map.find(key);
    if (found == map.end()) return makeDefault();
    return found->second;
}

template <class K, class V, class Predicate>
std::map<K, V> filterByKey(const std::map<K, V>& map, Predicate keep) {
    std::map<K, V> result;
    for (const auto& [key, value] : map)
        if (keep(key)) result.emplace_hint(result.end(), key, value);
    return result;
}

template <class K, class V, class Predicate>
std::map<K, V> filterByValue(const std::map<K, V>& map, Predicate keep) {
    std::map<K, V> result;
    for (const auto& [key, value] : map)
        if (keep(value)) result.emplace_hint(result.end(), key, value);
    return result;
}

// f(...f(f(start, v1), v2)..., vn) over the values in key order.
template <class K, class V, class A, class F>
A foldValues(const std::map<K, V>& map, A start, F f) {
    for (const auto& entry : map) start = f(std::move(start), entry.second);
    return start;
}
