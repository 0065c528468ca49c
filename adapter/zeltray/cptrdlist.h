#pragma once

// A doubly linked list of pointers with a cursor. It owns its nodes, never what the pointers
// point to.
class CPtrDList {
public:
    struct Node {
        Node* previous = nullptr;
        Node* next = nullptr;
        void* data = nullptr;
    };

    CPtrDList() = default;
    ~CPtrDList();
    CPtrDList(const CPtrDList&) = delete;
    CPtrDList& operator=(const CPtrDList&) = delete;

    // A new node at the end; the first one of an empty list becomes the cursor, otherwise the
    // cursor stays.
    Node* AddTail(void* data);
    // The cursor goes to the first node: its data, or none for an empty list.
    void* GetFirst();
    // The cursor goes to the next node: its data; none, and the cursor stays, at the end.
    void* GetNext();
    // Unlinks the node at the cursor; the cursor goes to the next node, else the previous one.
    void RemoveCurrent();
    void RemoveAll();

private:
    Node* first_ = nullptr;
    Node* last_ = nullptr;
    Node* current_ = nullptr;
};
