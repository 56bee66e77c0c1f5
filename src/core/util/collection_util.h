#pragma once
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace skyrend {

/// Small helpers over the standard containers. The random picks share one generator behind a lock, so a loader
/// thread may draw as safely as the main thread; playtest seeds it to repeat a run.
class CollectionUtil {
 public:
  static void Seed(uint64_t seed);
  /// A uniform int in [min, max); min when they are equal. A reversed range is the caller's mistake.
  static int RandomInt(int min, int max);

  template <class C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || std::empty(*collection);
  }

  /// One element drawn uniformly, or the element type's empty value when there is nothing to draw from.
  template <class C>
  static auto GetRandom(const C& collection) {
    using T = std::ranges::range_value_t<C>;
    if (std::empty(collection)) return T{};
    return *std::next(std::begin(collection), RandomInt(0, static_cast<int>(std::size(collection))));
  }

  /// Count distinct elements, kept in the order they stand in the collection rather than the order drawn.
  /// Asking for more than there are gives them all.
  template <class C>
  static auto GetRandom(const C& collection, int count) {
    using T = std::ranges::range_value_t<C>;
    const int size = static_cast<int>(std::size(collection));
    if (size == 0 || count <= 0) return std::vector<T>{};
    if (count == 1) return std::vector<T>{GetRandom(collection)};
    if (count >= size) return std::vector<T>(std::begin(collection), std::end(collection));
    std::vector<bool> picked(size);
    for (int chosen = 0; chosen < count;) {
      const int index = RandomInt(0, size);
      if (!picked[index]) picked[index] = true, ++chosen;
    }
    std::vector<T> result;
    result.reserve(count);
    auto element = std::begin(collection);
    for (int i = 0; i < size; ++i, ++element)
      if (picked[i]) result.push_back(*element);
    return result;
  }

  template <class M, class K>
  static typename M::mapped_type Get(const M& dictionary, const K& key) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? typename M::mapped_type{} : found->second;
  }
  template <class M, class K, class V>
  static void Set(M& dictionary, const K& key, V&& value) {
    dictionary.insert_or_assign(key, std::forward<V>(value));
  }
  template <class M, class K>
  static typename M::mapped_type& GetAndAdd(M& dictionary, const K& key) {
    return dictionary.try_emplace(key).first->second;
  }
  template <class M>
  static void AddPairs(M& target, const M& source) {
    for (const auto& [key, value] : source) Set(target, key, value);
  }
  template <class M, class P>
  static M RemoveAll(const M& dictionary, P condition) {
    M kept;
    for (const auto& pair : dictionary)
      if (!condition(pair)) kept.insert(pair);
    return kept;
  }
  /// A repeated key is an error: two pairs cannot both be kept.
  template <class K, class V>
  static std::map<K, V> ToDictionary(const std::vector<std::pair<K, V>>& pairs) {
    std::map<K, V> dictionary;
    for (const auto& pair : pairs)
      if (!dictionary.insert(pair).second)
        throw std::invalid_argument("An item with the same key has already been added.");
    return dictionary;
  }

  template <class C, class P>
  static bool Contains(const C& sequence, P predicate) {
    for (const auto& element : sequence)
      if (predicate(element)) return true;
    return false;
  }
  template <class C, class P>
  static int Count(const C& collection, P predicate) {
    int count = 0;
    for (const auto& element : collection) count += predicate(element) ? 1 : 0;
    return count;
  }
  template <class C, class A>
  static void ForEach(C&& sequence, A action) {
    for (auto&& element : sequence) action(element);
  }

  /// The element at index, or the empty value when the index is outside the collection.
  template <class C>
  static auto Get(const C& collection, int index) {
    using T = std::ranges::range_value_t<C>;
    if (index < 0 || index >= static_cast<int>(std::size(collection))) return T{};
    return *std::next(std::begin(collection), index);
  }
  template <class C, class V>
  static int IndexOf(const C& array, const V& value) {
    if (std::empty(array)) throw std::invalid_argument("Array is null or empty");
    int index = 0;
    for (const auto& element : array) {
      if (element == value) return index;
      ++index;
    }
    return -1;
  }
  /// A copy with two places exchanged.
  template <class C>
  static auto Swap(const C& collection, int from, int to) {
    std::vector<std::ranges::range_value_t<C>> copy(std::begin(collection), std::end(collection));
    const int size = static_cast<int>(copy.size());
    if (from < 0 || from >= size || to < 0 || to >= size) throw std::out_of_range("Index was out of range.");
    std::swap(copy[from], copy[to]);
    return copy;
  }

  /// In place, drawing from the generator the caller names (the game's own, not the shared one).
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list, engine::Random& random) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) std::swap(list[i], list[random.Range(i, n)]);
    return list;
  }
  /// A new order in which, with two or more elements, nothing stays where it was.
  template <class C>
  static auto Unsort(const C& collection) {
    std::vector<std::ranges::range_value_t<C>> source(std::begin(collection), std::end(collection));
    std::vector<int> order(source.size());
    std::iota(order.begin(), order.end(), 0);
    for (int i = static_cast<int>(order.size()) - 1; i >= 1; --i) std::swap(order[i], order[RandomInt(0, i)]);
    decltype(source) result;
    result.reserve(source.size());
    for (int index : order) result.push_back(source[index]);
    return result;
  }

  /// The first element with the smallest key; with ties the earliest wins.
  template <class C, class F>
  static auto GetMin(const C& sequence, F key) {
    return Best(
        sequence, key, [](auto a, auto b) { return a < b; },
        InitialMin<std::invoke_result_t<F, decltype(*std::begin(sequence))>>());
  }
  /// The first element with the largest key. A real key starts from the smallest int, as the game always has.
  template <class C, class F>
  static auto GetMax(const C& sequence, F key) {
    using K = std::invoke_result_t<F, decltype(*std::begin(sequence))>;
    return Best(
        sequence, key, [](auto a, auto b) { return a > b; }, static_cast<K>(-2147483648.0));
  }

  template <class C>
  static std::string Join(const C& texts, std::string_view separator) {
    std::string joined;
    bool first = true;
    for (const auto& text : texts) {
      if (!first) joined += separator;
      joined += text;
      first = false;
    }
    return joined;
  }
  template <class R>
  static auto ToList(R&& range) {
    return std::vector<std::ranges::range_value_t<R>>(std::begin(range), std::end(range));
  }

 private:
  template <class K>
  static K InitialMin() {
    if constexpr (std::is_floating_point_v<K>)
      return static_cast<K>(3.4028235e38f);
    else
      return static_cast<K>(2147483647);
  }
  template <class C, class F, class Better, class K>
  static auto Best(const C& sequence, F key, Better better, K best) {
    std::ranges::range_value_t<C> chosen{};
    for (const auto& element : sequence) {
      if (K k = key(element); better(k, best)) best = k, chosen = element;
    }
    return chosen;
  }

  static std::mutex& Lock();
  static engine::Random& Generator();
};

}  // namespace skyrend
