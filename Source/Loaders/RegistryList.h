#ifndef SOURCE_LOADERS_REGISTRYLIST_H
#define SOURCE_LOADERS_REGISTRYLIST_H

#include <cstddef>
#include <vector>

#include "Core/NoName.h"

// Helpers shared by the registries that own their assets.
namespace Registry
{
    // Releases every non-empty entry (through `release`, then delete) and
    // leaves it null; the list keeps its length, so a second call does nothing.
    template <typename T, typename Release>
    void DeleteOwned(std::vector<T*>& list, Release release)
    {
        for (T*& entry : list)
        {
            if (entry == nullptr)
                continue;
            release(*entry);
            delete entry;
            entry = nullptr;
        }
    }

    template <typename T>
    void DeleteOwned(std::vector<T*>& list)
    {
        DeleteOwned(list, [](T&) {});
    }

    // Fills an emptied list with one new asset per row of `rows`, in table
    // order, each made by `load(asset, row)`. An asset that fails to load
    // keeps its slot as load left it, so the list always has one per row.
    template <typename T, typename Row, std::size_t N, typename Load>
    void LoadOwned(std::vector<T*>& list, const Row (&rows)[N], Load load)
    {
        list.clear();
        for (const Row& row : rows)
        {
            T* asset = new T();
            load(*asset, row);
            list.push_back(asset);
        }
    }

    // The entry of a registry of GL/AL names whose asset failed to load.
    using core::NO_NAME;

    // The entry at `index`, or `empty` when the list has none there (not
    // loaded yet, or an index outside the table).
    template <typename T>
    T Entry(const std::vector<T>& list, int index, T empty)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            return empty;
        return list[static_cast<std::size_t>(index)];
    }

    // Releases every name that is not NO_NAME and leaves NO_NAME in its place.
    template <typename Release>
    void DeleteNames(std::vector<unsigned int>& list, Release release)
    {
        for (unsigned int& name : list)
        {
            if (name == NO_NAME)
                continue;
            release(name);
            name = NO_NAME;
        }
    }
}

#endif
