// Backward data flow of slot liveness over the basic blocks of a compiled
// program, solved with a worklist.
#include "script/slot_liveness.h"

#include <algorithm>
#include <deque>

namespace vornak {

void AddSlotEffect(const ProgramView& program, size_t i, std::vector<int32_t>& uses, std::vector<int32_t>& defs) {
  const Instruction& ins = program.code[i];
  switch (ins.op) {
    case opAdd: case opSub: case opMul: case opIntDiv: case opMod: case opDivide:
    case opShl: case opShr: case opOr: case opXor: case opAnd:
    case opGe: case opEq: case opLe: case opNe: case opGt: case opLt:
      uses.insert(uses.end(), {ins.a, ins.b});
      defs.push_back(ins.a);
      break;
    case opNot: case opNeg: case opInc: case opDec:
      uses.push_back(ins.a);
      defs.push_back(ins.a);
      break;
    case opJumpIfFalse: case opContextSlot: uses.push_back(ins.a); break;
    case opLoadConst: case opNewArray: defs.push_back(ins.a); break;
    case opMove:
      uses.push_back(ins.b);
      defs.push_back(ins.a);
      break;
    case opCallNative: {  // Var arguments are written back too, but only read is certain
      const std::vector<int32_t> args = NativeArgSlots(program, i);
      uses.insert(uses.end(), args.begin(), args.end());
      defs.push_back(ins.a);
      break;
    }
    case opGetDyna: defs.push_back(program.code[i + 1].a); break;
    case opSetDyna: uses.push_back(program.code[i + 1].a); break;
    case opArrayPut: uses.insert(uses.end(), {ins.b, program.code[i + 1].a}); break;  // changed in place
    case opGetByName:
      uses.push_back(ins.a);
      defs.push_back(ins.b);
      break;
    case opSetByName: uses.insert(uses.end(), {ins.a, ins.b}); break;
    default: break;  // jumps, calls, returns, opContext, opHalt
  }
}

std::vector<int32_t> NativeArgSlots(const ProgramView& program, size_t i) {
  const int count = program.nativeArgCounts[i];
  std::vector<int32_t> slots(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) slots[static_cast<size_t>(k)] = ArgSlot(&program.code[i + 1], k);
  return slots;
}

size_t NextInstruction(const ProgramView& program, size_t i) {
  switch (program.code[i].op) {
    case opCallNative: return i + 1 + static_cast<size_t>(ArgRecordCount(program.nativeArgCounts[i]));
    case opGetDyna: case opSetDyna: case opArrayPut: return i + 2;  // one slot record
    default: return i + 1;
  }
}

namespace {

bool EndsBlock(int32_t op) {
  return op == opJump || op == opJumpIfFalse || op == opCall || op == opReturn || op == opHalt;
}

}  // namespace

SlotLiveness::SlotLiveness(const ProgramView& program, const std::vector<bool>& tracked, size_t visitsPerNode)
    : program_(program), bitOf_(kSlotCount, kAlwaysLive) {
  ReadEffects();
  std::vector<bool> named(kSlotCount, false);
  for (int32_t slot : uses_) named[static_cast<size_t>(slot)] = true;
  for (int32_t slot : defs_) named[static_cast<size_t>(slot)] = true;
  int32_t bits = 0;
  for (size_t slot = 0; slot < kSlotCount; ++slot)
    if (tracked[slot]) bitOf_[slot] = named[slot] ? bits++ : kNeverLive;
  words_ = static_cast<size_t>(bits) / 64 + 1;
  FindBlocks();
  const Graph graph = BuildGraph();
  Solve(graph, visitsPerNode);
  FillInstructionSets(graph);
}

void SlotLiveness::ReadEffects() {
  const size_t count = program_.code.size();
  next_.assign(count, 0);
  for (size_t i = 0; i < count; i = next_[i]) {
    next_[i] = NextInstruction(program_, i);
    starts_.push_back(i);
    if (program_.code[i].op == opCall) returnPoints_.push_back(next_[i]);
    effects_.push_back({static_cast<uint32_t>(uses_.size()), static_cast<uint32_t>(defs_.size())});
    AddSlotEffect(program_, i, uses_, defs_);
  }
  effects_.push_back({static_cast<uint32_t>(uses_.size()), static_cast<uint32_t>(defs_.size())});
}

// A block starts at instruction 0, at every label and after every jump,
// call, return and stop.
void SlotLiveness::FindBlocks() {
  const size_t count = program_.code.size();
  std::vector<bool> leader(count + 1, false);
  leader[0] = true;
  for (int32_t position : program_.labels) leader[static_cast<size_t>(position)] = true;
  for (size_t i : starts_)
    if (EndsBlock(program_.code[i].op)) leader[next_[i]] = true;
  blockAt_.assign(count + 1, -1);
  for (size_t k = 0; k < starts_.size(); ++k) {
    if (leader[starts_[k]]) {
      blockAt_[starts_[k]] = static_cast<int32_t>(blocks_.size());
      blocks_.push_back({static_cast<uint32_t>(k), static_cast<uint32_t>(k)});
    }
    blocks_.back().last = static_cast<uint32_t>(k);
  }
}

SlotLiveness::Graph SlotLiveness::BuildGraph() const {
  const size_t hub = blocks_.size();
  std::vector<std::vector<uint32_t>> succ(hub + 1);
  auto lead = [&](size_t node, size_t index) {  // the end leads nowhere
    if (blockAt_[index] >= 0) succ[node].push_back(static_cast<uint32_t>(blockAt_[index]));
  };
  for (size_t b = 0; b < hub; ++b) {
    const size_t i = starts_[blocks_[b].last];
    const Instruction& ins = program_.code[i];
    switch (ins.op) {
      case opJump: case opCall: lead(b, LabelAt(ins.a)); break;
      case opJumpIfFalse: lead(b, LabelAt(ins.b)); lead(b, next_[i]); break;
      case opHalt: break;
      case opReturn: succ[b].push_back(static_cast<uint32_t>(hub)); break;
      default: lead(b, next_[i]); break;
    }
  }
  for (size_t point : returnPoints_) lead(hub, point);
  Graph graph;
  std::vector<std::vector<uint32_t>> pred(hub + 1);
  for (size_t node = 0; node <= hub; ++node) {
    graph.succBegin.push_back(static_cast<uint32_t>(graph.succ.size()));
    graph.succ.insert(graph.succ.end(), succ[node].begin(), succ[node].end());
    for (uint32_t s : succ[node]) pred[s].push_back(static_cast<uint32_t>(node));
  }
  graph.succBegin.push_back(static_cast<uint32_t>(graph.succ.size()));
  for (size_t node = 0; node <= hub; ++node) {
    graph.predBegin.push_back(static_cast<uint32_t>(graph.pred.size()));
    graph.pred.insert(graph.pred.end(), pred[node].begin(), pred[node].end());
  }
  graph.predBegin.push_back(static_cast<uint32_t>(graph.pred.size()));
  return graph;
}

namespace {

// The nodes in post-order of a depth-first walk from node 0 (then from each
// node not yet reached): every node after the nodes it leads to, but for
// the jumps back.
std::vector<uint32_t> PostOrder(const std::vector<uint32_t>& succBegin, const std::vector<uint32_t>& succ) {
  const size_t nodes = succBegin.size() - 1;
  std::vector<bool> seen(nodes, false);
  std::vector<uint32_t> order;
  std::vector<std::pair<uint32_t, uint32_t>> stack;  // node, next successor
  for (size_t root = 0; root < nodes; ++root) {
    if (seen[root]) continue;
    seen[root] = true;
    stack.push_back({static_cast<uint32_t>(root), succBegin[root]});
    while (!stack.empty()) {
      auto& [node, next] = stack.back();
      if (next == succBegin[node + 1]) {
        order.push_back(node);
        stack.pop_back();
        continue;
      }
      const uint32_t s = succ[next++];
      if (!seen[s]) {
        seen[s] = true;
        stack.push_back({s, succBegin[s]});
      }
    }
  }
  return order;
}

}  // namespace

// What is live where the node's block ends: what its successors read.
void SlotLiveness::LiveOut(const Graph& graph, size_t node, Word* out) const {
  std::fill(out, out + words_, 0);
  for (uint32_t k = graph.succBegin[node]; k < graph.succBegin[node + 1]; ++k) {
    const Word* in = &liveIn_[graph.succ[k] * words_];
    for (size_t w = 0; w < words_; ++w) out[w] |= in[w];
  }
}

void SlotLiveness::Solve(const Graph& graph, size_t visitsPerNode) {
  const size_t nodes = blocks_.size() + 1;
  // Of each block: the slots it reads before writing them (gen) and the
  // slots it writes (kill); the hub reads and writes nothing.
  std::vector<Word> gen(nodes * words_, 0), kill(nodes * words_, 0);
  for (size_t b = 0; b < blocks_.size(); ++b) {
    Word* g = &gen[b * words_];
    Word* k = &kill[b * words_];
    for (uint32_t s = blocks_[b].first; s <= blocks_[b].last; ++s) {
      ForEachUse(s, [&](int32_t bit) {
        if (!Bit(k, bit)) SetBit(g, bit);
      });
      ForEachDef(s, [&](int32_t bit) { SetBit(k, bit); });
    }
  }
  liveIn_.assign(nodes * words_, 0);
  const std::vector<uint32_t> order = PostOrder(graph.succBegin, graph.succ);
  std::deque<uint32_t> work(order.begin(), order.end());
  std::vector<bool> queued(nodes, true);
  std::vector<Word> in(words_);
  for (size_t visits = 0; !work.empty(); ++visits) {
    if (visits > visitsPerNode * nodes) {
      std::fill(liveIn_.begin(), liveIn_.end(), ~Word{0});
      fellBack_ = true;
      return;
    }
    const uint32_t node = work.front();
    work.pop_front();
    queued[node] = false;
    LiveOut(graph, node, in.data());
    Word* live = &liveIn_[node * words_];
    bool changed = false;
    for (size_t w = 0; w < words_; ++w) {
      const Word value = gen[node * words_ + w] | (in[w] & ~kill[node * words_ + w]);
      changed = changed || value != live[w];
      live[w] = value;
    }
    if (!changed) continue;
    for (uint32_t k = graph.predBegin[node]; k < graph.predBegin[node + 1]; ++k)
      if (!queued[graph.pred[k]]) {
        queued[graph.pred[k]] = true;
        work.push_back(graph.pred[k]);
      }
  }
}

// From each block's end back to its start, one instruction at a time.
void SlotLiveness::FillInstructionSets(const Graph& graph) {
  sets_.assign((program_.code.size() + 1) * words_, 0);
  std::vector<Word> live(words_);
  for (size_t b = 0; b < blocks_.size(); ++b) {
    LiveOut(graph, b, live.data());
    for (uint32_t s = blocks_[b].last + 1; s-- > blocks_[b].first;) {
      ForEachDef(s, [&](int32_t bit) { ClearBit(live.data(), bit); });
      ForEachUse(s, [&](int32_t bit) { SetBit(live.data(), bit); });
      std::copy(live.begin(), live.end(), Set(starts_[s]));
    }
  }
}

bool SlotLiveness::Before(size_t i, int32_t slot) const {
  const int32_t bit = bitOf_[static_cast<size_t>(slot)];
  if (bit < 0) return bit == kAlwaysLive;
  return Bit(Set(i), bit);
}

bool SlotLiveness::After(size_t i, int32_t slot) const {
  const int32_t bit = bitOf_[static_cast<size_t>(slot)];
  if (bit < 0) return bit == kAlwaysLive;
  const Instruction& ins = program_.code[i];
  switch (ins.op) {
    case opJump: case opCall: return Bit(Set(LabelAt(ins.a)), bit);
    case opJumpIfFalse: return Bit(Set(LabelAt(ins.b)), bit) || Bit(Set(next_[i]), bit);
    case opHalt: return false;
    case opReturn: return Bit(&liveIn_[blocks_.size() * words_], bit);
    default: return Bit(Set(next_[i]), bit);
  }
}

}  // namespace vornak
