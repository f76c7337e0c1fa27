// The named child widget of a dialog or window in GUI tests; a missing one fails the test
// (naming it) and gives nullptr.
#pragma once

#include <QWidget>

#include <gtest/gtest.h>

namespace kv40::test {

template <class T>
T* Find(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

}  // namespace kv40::test
