/*
 * Keeps the first, last and cursor nodes consistent on each add, walk and removal. Every walk goes
 * through the one cursor, so a walk started inside another moves the outer walk's position.
 */
#include "adapter/zeltray/cptrdlist.h"

CPtrDList::~CPtrDList() {
    RemoveAll();
}

CPtrDList::Node* CPtrDList::AddTail(void* data) {
    // The new node's previous link is the old tail, and the cursor moves only when the list was
    // empty.
    Node* node = new Node{last_, nullptr, data};
    if (last_) {
        last_->next = node;
    } else {
        first_ = node;
        current_ = node;
    }
    last_ = node;
    return node;
}

void* CPtrDList::GetFirst() {
    current_ = first_;
    return current_ ? current_->data : nullptr;
}

void* CPtrDList::GetNext() {
    if (!current_ || !current_->next) {
        return nullptr;
    }
    current_ = current_->next;
    return current_->data;
}

void CPtrDList::RemoveCurrent() {
    Node* node = current_;
    if (!node) {
        return;
    }
    (node->previous ? node->previous->next : first_) = node->next;
    (node->next ? node->next->previous : last_) = node->previous;
    // For A, B, C with the cursor on B, removing B leaves the cursor on C, so a following GetNext
    // skips C. A caller that removes while walking starts again with GetFirst.
    current_ = node->next ? node->next : node->previous;
    delete node;
}

// Only nodes are freed, and the data pointers are left to their owners.
void CPtrDList::RemoveAll() {
    while (first_) {
        Node* next = first_->next;
        delete first_;
        first_ = next;
    }
    last_ = nullptr;
    current_ = nullptr;
}
