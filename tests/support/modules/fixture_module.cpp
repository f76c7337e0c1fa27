// A module for the loader's tests, built in several variants: its interface version, whether
// it has its entry point, and whether it needs a symbol no program provides.
extern "C" int kv40_fixture_abi() {
  return KV40_FIXTURE_ABI;
}

#ifdef KV40_FIXTURE_UNRESOLVED
extern "C" int kv40_fixture_from_elsewhere();
#endif

#ifndef KV40_FIXTURE_NO_ENTRY
extern "C" int kv40_fixture_entry(int x) {
#ifdef KV40_FIXTURE_UNRESOLVED
  return kv40_fixture_from_elsewhere() + x;
#else
  return 2 * x;
#endif
}
#endif
