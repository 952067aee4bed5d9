#ifndef SOURCE_LOADERS_REGISTRYLIST_H
#define SOURCE_LOADERS_REGISTRYLIST_H

#include <vector>

// Helpers shared by the registries that own their assets through pointers.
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
}

#endif
