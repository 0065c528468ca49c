#include "adapter/zeltray/cptrdlist.h"

#include <gtest/gtest.h>

TEST(CPtrDListTest, CursorFollowsTheListOperations) {
    int a = 1, b = 2, c = 3;
    CPtrDList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    list.RemoveCurrent();  // nothing without a cursor

    list.AddTail(&a);  // the first node becomes the cursor
    list.AddTail(&b);
    list.AddTail(&c);
    EXPECT_EQ(list.GetNext(), &b);  // the cursor stayed on the first
    EXPECT_EQ(list.GetNext(), &c);
    EXPECT_EQ(list.GetNext(), nullptr);  // the cursor stays on the last
    list.RemoveCurrent();                // no next: to the previous
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetFirst(), &a);
    list.RemoveCurrent();  // to the next
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetFirst(), &b);
    list.RemoveCurrent();
    EXPECT_EQ(list.GetFirst(), nullptr);

    list.AddTail(&c);
    list.AddTail(&a);
    list.RemoveAll();
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(a + b + c, 6);  // what the nodes pointed to is untouched
}
