#include "platform/data/PlsqlBlock.h"

#include <algorithm>

#include "platform/data/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

namespace data {
namespace {

using rtl::Exception;

// The block's significant tokens, each remembering where it sits among all
// tokens so that statement text can be cut out as written.
struct Cursor {
  std::vector<SqlToken> all;
  std::vector<size_t> sig;  // indices into all

  const SqlToken& at(size_t k) const { return all[sig[k]]; }
  bool isWord(size_t k, const char* upper) const {
    return k < sig.size() && at(k).kind == TokenKind::Ident && at(k).upper == upper;
  }
  bool isOp(size_t k, const char* op) const {
    return k < sig.size() && at(k).kind == TokenKind::Op && at(k).text == op;
  }
  // Text from significant token a to b (exclusive), comments and spacing kept.
  std::string text(size_t a, size_t b) const {
    if (a >= b) return "";
    std::string s;
    for (size_t i = sig[a]; i <= sig[b - 1]; ++i) s += all[i].text;
    return s;
  }
};

[[noreturn]] void Unsupported(const std::string& what) {
  throw Exception("PL/SQL " + what +
                  " is not supported in anonymous blocks; run the statements from C++");
}

// Upper-case dotted routine name at k; advances k past it.
std::string RoutineName(const Cursor& c, size_t& k, size_t end) {
  std::string name;
  for (;;) {
    if (k >= end || c.at(k).kind != TokenKind::Ident) throw Exception("Routine name expected");
    name += c.at(k).upper;
    ++k;
    if (k + 1 < end && c.isOp(k, ".")) {
      name += '.';
      ++k;
      continue;
    }
    // A routine of the master database: its schema read through the link.
    if (k + 1 < end && c.isOp(k, "@") && c.at(k + 1).kind == TokenKind::Ident &&
        c.at(k + 1).upper == "MASTER") {
      k += 2;
      return "MASTER_" + name;
    }
    return name;
  }
}

// Arguments of "( ... )" starting at k (the opening parenthesis); advances k
// past the closing one.
std::vector<BlockArg> Arguments(const Cursor& c, size_t& k, size_t end) {
  std::vector<BlockArg> args;
  ++k;
  int depth = 0;
  size_t start = k;
  auto finish = [&](size_t a, size_t b) {
    if (a >= b) throw Exception("Empty argument in procedure call");
    BlockArg arg;
    if (b - a >= 3 && c.at(a).kind == TokenKind::Ident && c.isOp(a + 1, "=>")) {
      arg.name = c.at(a).upper;
      a += 2;
    }
    if (b - a == 1 && c.at(a).kind == TokenKind::Bind) {
      arg.kind = BlockArg::Kind::Bind;
      arg.bind = c.at(a).upper;
    } else {
      arg.kind = BlockArg::Kind::Expr;
      arg.expr = c.text(a, b);
    }
    args.push_back(std::move(arg));
  };
  for (; k < end; ++k) {
    if (c.isOp(k, "("))
      ++depth;
    else if (c.isOp(k, ")")) {
      if (depth-- == 0) {
        if (k > start || !args.empty()) finish(start, k);
        ++k;
        return args;
      }
    } else if (depth == 0 && c.isOp(k, ",")) {
      finish(start, k);
      start = k + 1;
    }
  }
  throw Exception("Missing ')' in procedure call");
}

// A call "name" or "name(args)" filling exactly [k, end).
bool ParseCall(const Cursor& c, size_t k, size_t end, BlockStep& step) {
  if (c.at(k).kind != TokenKind::Ident) return false;
  step.routine = RoutineName(c, k, end);
  if (k < end && c.isOp(k, "(")) step.args = Arguments(c, k, end);
  return k == end;
}

// target := <tokens a..b>: a stored function call or any expression.
void Assignment(const Cursor& c, const std::string& target, size_t a, size_t b, BlockStep& step) {
  step.kind = BlockStep::Kind::Assign;
  step.target = target;
  BlockStep call;
  // A dotted name is a packaged function; a bare name is one only with arguments.
  if (a < b && ParseCall(c, a, b, call) &&
      (call.routine.find('.') != std::string::npos || !call.args.empty())) {
    step.routine = call.routine;
    step.args = std::move(call.args);
  } else {
    BlockArg e;
    e.expr = c.text(a, b);
    if (e.expr.empty()) throw Exception("Missing expression after :=");
    step.args.push_back(std::move(e));
  }
}

BlockStep ParseStatement(const Cursor& c, size_t a, size_t b, bool handler) {
  BlockStep step;
  step.onError = handler;
  const SqlToken& first = c.at(a);
  std::string w = first.kind == TokenKind::Ident ? first.upper : "";
  if (w == "NULL" && b == a + 1) {
    step.kind = BlockStep::Kind::Null;
  } else if ((w == "COMMIT" || w == "ROLLBACK") &&
             (b == a + 1 || (b == a + 2 && c.isWord(a + 1, "WORK")))) {
    step.kind = w == "COMMIT" ? BlockStep::Kind::Commit : BlockStep::Kind::Rollback;
  } else if (w == "RAISE" && b == a + 1) {
    if (!handler) Unsupported("RAISE outside an exception handler");
    step.kind = BlockStep::Kind::Raise;
  } else if (first.kind == TokenKind::Bind && c.isOp(a + 1, ":=")) {
    Assignment(c, first.upper, a + 2, b, step);
  } else if (w == "SELECT") {
    // SELECT expr INTO :x FROM ... : the value of a scalar sub-query.
    size_t into = a + 1;
    int depth = 0;
    for (; into < b; ++into) {
      if (c.isOp(into, "(")) ++depth;
      if (c.isOp(into, ")")) --depth;
      if (depth == 0 && c.isWord(into, "INTO")) break;
    }
    if (into + 1 >= b || c.at(into + 1).kind != TokenKind::Bind) Unsupported("SELECT without INTO");
    if (into + 2 < b && !c.isWord(into + 2, "FROM")) Unsupported("SELECT INTO several variables");
    step.kind = BlockStep::Kind::Assign;
    step.target = c.at(into + 1).upper;
    BlockArg e;
    e.expr = "(" + c.text(a, into) + " " + c.text(into + 2, b) + ")";
    step.args.push_back(std::move(e));
  } else if (w == "INSERT" || w == "UPDATE" || w == "DELETE" || w == "LOCK") {
    step.kind = BlockStep::Kind::Sql;
    step.sql = c.text(a, b);
  } else if (w == "IF" || w == "LOOP" || w == "FOR" || w == "WHILE" || w == "BEGIN" ||
             w == "DECLARE" || w == "CASE" || w == "GOTO" || w == "EXIT" || w == "RETURN" ||
             w == "SELECT" || w == "MERGE" || w == "EXECUTE") {
    Unsupported(w);
  } else {
    step.kind = BlockStep::Kind::Call;
    if (!ParseCall(c, a, b, step)) Unsupported("statement \"" + c.text(a, b) + "\"");
  }
  return step;
}

}  // namespace

std::vector<BlockStep> ParseBlock(const std::string& blockText) {
  Cursor c;
  c.all = TokenizeSql(blockText);
  for (size_t i = 0; i < c.all.size(); ++i)
    if (c.all[i].kind != TokenKind::Space && c.all[i].kind != TokenKind::Comment)
      c.sig.push_back(i);
  size_t n = c.sig.size();
  while (n > 0 && (c.isOp(n - 1, "/") || c.isOp(n - 1, ";"))) --n;
  size_t k = 0;
  // Declared variables become binds of their own name: "v NUMBER := f(:a);"
  // is the step :V := f(:a), and every later v reads :V.
  struct Declaration {
    std::string name;
    size_t init = 0, end = 0;  // initial value tokens, when given
  };
  std::vector<Declaration> decls;
  std::vector<size_t> declNames;
  if (c.isWord(k, "DECLARE")) {
    ++k;
    while (k < n && !c.isWord(k, "BEGIN")) {
      if (c.at(k).kind != TokenKind::Ident) throw Exception("Variable name expected in DECLARE");
      const std::string& name = c.at(k).upper;
      if (name == "CURSOR" || name == "TYPE" || name == "PROCEDURE" || name == "FUNCTION" ||
          name == "PRAGMA" || name == "SUBTYPE")
        Unsupported(name + " in DECLARE");
      Declaration d{name};
      declNames.push_back(k);
      size_t e = k + 1;
      while (e < n && !c.isOp(e, ";")) {
        if (!d.init && (c.isOp(e, ":=") || c.isWord(e, "DEFAULT"))) d.init = e + 1;
        ++e;
      }
      if (e >= n) throw Exception("Missing ';' after the declaration of " + name);
      d.end = e;
      decls.push_back(d);
      k = e + 1;
    }
    for (size_t i = 0; i < n; ++i) {
      SqlToken& t = c.all[c.sig[i]];
      bool isVar = t.kind == TokenKind::Ident &&
                   std::find(declNames.begin(), declNames.end(), i) == declNames.end() &&
                   std::any_of(decls.begin(), decls.end(),
                               [&](const Declaration& d) { return d.name == t.upper; }) &&
                   !(i > 0 && c.isOp(i - 1, ".")) && !c.isOp(i + 1, ".") && !c.isOp(i + 1, "=>");
      if (isVar) t = SqlToken{TokenKind::Bind, ":" + t.upper, t.upper};
    }
  }
  if (!c.isWord(k, "BEGIN")) throw Exception("Block must start with BEGIN");
  if (n == 0 || !c.isWord(n - 1, "END")) throw Exception("Block must end with END;");
  ++k;
  size_t bodyEnd = n - 1;
  std::vector<BlockStep> steps;
  for (const Declaration& d : decls) {
    if (!d.init) continue;
    BlockStep step;
    Assignment(c, d.name, d.init, d.end, step);
    steps.push_back(std::move(step));
  }
  bool handler = false;
  size_t start = k;
  int depth = 0;
  for (; k < bodyEnd; ++k) {
    if (c.isOp(k, "(")) ++depth;
    if (c.isOp(k, ")")) --depth;
    if (depth == 0 && k == start && c.isWord(k, "EXCEPTION")) {
      if (handler) Unsupported("second EXCEPTION section");
      if (!c.isWord(k + 1, "WHEN") || !c.isWord(k + 2, "OTHERS") || !c.isWord(k + 3, "THEN"))
        Unsupported("exception handler other than WHEN OTHERS");
      handler = true;
      k += 3;
      start = k + 1;
      continue;
    }
    if (handler && depth == 0 && k == start && c.isWord(k, "WHEN"))
      Unsupported("exception handler other than WHEN OTHERS");
    if (depth == 0 && c.isOp(k, ";")) {
      if (k > start) steps.push_back(ParseStatement(c, start, k, handler));
      start = k + 1;
    }
  }
  if (start < bodyEnd) throw Exception("Missing ';' before END in block");
  return steps;
}

}  // namespace data
