// Calls of the host's query-written functions (SqlFunction) written into the statement that
// makes them: the function's query becomes a scalar subquery over the call's arguments, so the
// engine runs it inside the statement, with the statement's cursors, as it runs any
// correlated subquery. A call whose arguments the subquery could read wrongly (a column named
// without its table, which the subquery's own tables might hold; a column of a table named as
// one of the subquery's own; a subquery; a sequence) stays a call of the function.
#include <set>
#include <string>
#include <vector>

#include "platform/data/DialectTree.h"

namespace data::dialect {

namespace {

constexpr int kMaxDepth = 8;  // functions written with other functions, at most this deep

bool Significant(const SqlToken& t) {
  return t.kind != TokenKind::Space && t.kind != TokenKind::Comment;
}

bool IsOpTok(const SqlToken& t, const char* op) {
  return t.kind == TokenKind::Op && t.text == op;
}

// Index of the next (prev) significant token after (before) i; -1 when none.
long NextSig(const std::vector<SqlToken>& v, long i) {
  for (long k = i + 1; k < static_cast<long>(v.size()); ++k)
    if (Significant(v[static_cast<size_t>(k)])) return k;
  return -1;
}
long PrevSig(const std::vector<SqlToken>& v, long i) {
  for (long k = i - 1; k >= 0; --k)
    if (Significant(v[static_cast<size_t>(k)])) return k;
  return -1;
}

bool OpAt(const std::vector<SqlToken>& v, long i, const char* op) {
  return i >= 0 && IsOpTok(v[static_cast<size_t>(i)], op);
}

// Whether an argument can be read inside the function's subquery as it reads where it stands:
// every column named with its table, no subquery, no sequence.
bool SafeArgument(const std::vector<SqlToken>& a) {
  static const std::set<std::string> values = {"NULL", "SYSDATE", "USER", "UID", "TRUE", "FALSE"};
  for (long i = 0; i < static_cast<long>(a.size()); ++i) {
    const SqlToken& t = a[static_cast<size_t>(i)];
    if (t.kind != TokenKind::Ident && t.kind != TokenKind::QuotedIdent) continue;
    const bool afterDot = OpAt(a, PrevSig(a, i), ".");
    const long n = NextSig(a, i);
    if (t.kind == TokenKind::Ident &&
        (t.upper == "SELECT" || t.upper == "NEXTVAL" || t.upper == "CURRVAL" ||
         t.upper == "ROWNUM" || t.upper == "LEVEL" || t.upper == "PRIOR"))
      return false;
    if (afterDot || OpAt(a, n, ".") || OpAt(a, n, "(")) continue;
    if (t.kind == TokenKind::Ident && (IsKeyword(t.upper) || values.count(t.upper))) continue;
    return false;  // a column without its table
  }
  return true;
}

bool IdentIs(const std::vector<SqlToken>& v, long i, const char* word) {
  return i >= 0 && v[static_cast<size_t>(i)].kind == TokenKind::Ident &&
         v[static_cast<size_t>(i)].upper == word;
}

// Whether `alias`, read at token `at` of the statement, names a row of `table` (SCHEMA.TABLE)
// that is always there: the innermost query around `at` whose FROM names the alias names it
// so, by an inner join, in a query without RIGHT or FULL joins, (+), grouping or set arms. Anything
// else (another table, a subquery, an outer join's side, a name found nowhere) is a no.
bool NamesRowOf(const std::vector<SqlToken>& in, long at, const std::string& alias,
                const std::string& table) {
  std::vector<long> open;
  for (long k = 0; k < at; ++k) {
    if (OpAt(in, k, "(")) open.push_back(k);
    if (OpAt(in, k, ")") && !open.empty()) open.pop_back();
  }
  // The queries around `at`, innermost first; -1 is the statement itself.
  std::vector<long> scopes;
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (IdentIs(in, NextSig(in, *it), "SELECT")) scopes.push_back(*it);
  const long first = NextSig(in, -1);
  if (IdentIs(in, first, "SELECT") || IdentIs(in, first, "WITH")) scopes.push_back(-1);
  static const std::set<std::string> endsFrom = {
      "WHERE", "GROUP", "HAVING", "ORDER",  "UNION",  "INTERSECT", "EXCEPT", "MINUS",
      "CONNECT", "START", "SELECT", "WINDOW", "FETCH", "OFFSET", "LIMIT",  "FOR"};
  for (long a : scopes) {
    int depth = 0, found = 0;
    bool inFrom = false, sound = true;
    for (long k = a + 1; k < static_cast<long>(in.size()); ++k) {
      const SqlToken& t = in[static_cast<size_t>(k)];
      if (IsOpTok(t, "(")) {
        if (depth == 0 && OpAt(in, NextSig(in, k), "+")) sound = false;  // (+)
        ++depth;
        continue;
      }
      if (IsOpTok(t, ")")) {
        if (depth-- == 0) break;  // the end of this query
        continue;
      }
      if (depth != 0 || t.kind != TokenKind::Ident) continue;
      if (t.upper == "FROM") inFrom = true;
      if (endsFrom.count(t.upper)) inFrom = false;
      // An outer join's other side, groups, or arms of a set whose names are each arm's own.
      if (t.upper == "RIGHT" || t.upper == "FULL" || t.upper == "GROUP" || t.upper == "HAVING" ||
          t.upper == "UNION" || t.upper == "INTERSECT" || t.upper == "EXCEPT" ||
          t.upper == "MINUS")
        sound = false;
      if (!inFrom || t.upper != alias) continue;
      const long n = NextSig(in, k);
      long p = PrevSig(in, k);
      if (OpAt(in, n, ".") || OpAt(in, n, "(")) continue;  // a column of it, or a call
      // SCHEMA.ALIAS named without an alias of its own, or SCHEMA.TABLE [AS] ALIAS.
      std::string named;
      long before = -1;
      if (OpAt(in, p, ".")) {
        if (n >= 0 && in[static_cast<size_t>(n)].kind == TokenKind::Ident &&
            !IsKeyword(in[static_cast<size_t>(n)].upper) && in[static_cast<size_t>(n)].upper != "ON")
          continue;  // SCHEMA.ALIAS OTHER: the table goes by another name here
        const long sc = PrevSig(in, p);
        if (sc < 0 || in[static_cast<size_t>(sc)].kind != TokenKind::Ident) return false;
        named = in[static_cast<size_t>(sc)].upper + "." + t.upper;
        before = PrevSig(in, sc);
      } else {
        if (IdentIs(in, p, "AS")) p = PrevSig(in, p);
        const long dot = PrevSig(in, p);
        const long sc = PrevSig(in, dot);
        if (p < 0 || in[static_cast<size_t>(p)].kind != TokenKind::Ident || !OpAt(in, dot, ".") ||
            sc < 0 || in[static_cast<size_t>(sc)].kind != TokenKind::Ident)
          return false;  // a subquery, a table without its schema, a column's alias
        named = in[static_cast<size_t>(sc)].upper + "." + in[static_cast<size_t>(p)].upper;
        before = PrevSig(in, sc);
      }
      if (named != table) return false;
      // The first table of the FROM, one after a comma, or an inner join's.
      const bool inner =
          IdentIs(in, before, "FROM") || OpAt(in, before, ",") ||
          (IdentIs(in, before, "JOIN") &&
           !IdentIs(in, PrevSig(in, before), "OUTER") && !IdentIs(in, PrevSig(in, before), "LEFT"));
      if (!inner) return false;
      ++found;
    }
    if (found > 0) return sound && found == 1;
  }
  return false;
}

// The aggregates whose value over a single row is no value of that row.
bool ManyRowAggregate(const std::string& upper) {
  static const std::set<std::string> names = {"COUNT",  "STDDEV",      "VARIANCE", "LISTAGG",
                                              "MEDIAN", "ORA_LISTAGG", "COLLECT",  "XMLAGG"};
  return names.count(upper) > 0;
}

// The aggregates that over a single row give that row's value.
bool OneRowAggregate(const std::string& upper) {
  return upper == "MAX" || upper == "MIN" || upper == "SUM" || upper == "AVG";
}

std::vector<SqlToken> Tokens(const char* text) {
  return TokenizeSql(text);
}

void Append(std::vector<SqlToken>& out, const std::vector<SqlToken>& in) {
  out.insert(out.end(), in.begin(), in.end());
}

SqlToken Ident(const std::string& name) {
  return SqlToken{TokenKind::Ident, name, Upper(name)};
}

bool IsComparison(const std::vector<SqlToken>& v, long i) {
  static const std::set<std::string> ops = {"=", "<>", "!=", "<", ">", "<=", ">="};
  return i >= 0 && v[static_cast<size_t>(i)].kind == TokenKind::Op &&
         ops.count(v[static_cast<size_t>(i)].text) > 0;
}

// Whether the token ends or starts an operand alone (the end, a parenthesis, a keyword).
bool Bounds(const std::vector<SqlToken>& v, long i) {
  if (i < 0 || OpAt(v, i, "(") || OpAt(v, i, ")")) return true;
  const SqlToken& t = v[static_cast<size_t>(i)];
  return t.kind == TokenKind::Ident && IsKeyword(t.upper);
}

// A column standing alone whose name ends at i (dir -1) or starts at i (dir +1).
bool ColumnAt(const std::vector<SqlToken>& v, long i, int dir) {
  auto step = [&](long k) { return dir < 0 ? PrevSig(v, k) : NextSig(v, k); };
  if (i < 0 || v[static_cast<size_t>(i)].kind != TokenKind::Ident ||
      IsKeyword(v[static_cast<size_t>(i)].upper))
    return false;
  long k = i;
  while (k >= 0 && OpAt(v, step(k), ".")) k = step(step(k));
  return k >= 0 && Bounds(v, step(k));
}

// The start of a lone operand (a bind, a number or a column) that ends at i; -1 if none.
long OperandStart(const std::vector<SqlToken>& v, long i) {
  if (i < 0) return -1;
  const SqlToken& t = v[static_cast<size_t>(i)];
  if (t.kind == TokenKind::Bind || t.kind == TokenKind::Number) return i;
  if (!ColumnAt(v, i, -1)) return -1;
  long k = i;
  while (OpAt(v, PrevSig(v, k), ".")) k = PrevSig(v, PrevSig(v, k));
  return k;
}

// Whether BETWEEN at i (NOT BETWEEN too) tests a column alone.
bool ColumnBetween(const std::vector<SqlToken>& v, long i) {
  if (!IdentIs(v, i, "BETWEEN")) return false;
  long c = PrevSig(v, i);
  if (IdentIs(v, c, "NOT")) c = PrevSig(v, c);
  return ColumnAt(v, c, -1);
}

// Whether every place the query reads :name compares it, alone, with a column (one of a
// column's BETWEEN bounds too): the server types the argument by that column there, so it needs
// no cast, which would make the column be compared as another type (a whole-number key as a
// decimal one, with its index lost).
bool ComparedWithColumnsOnly(const std::vector<SqlToken>& body, const std::string& name) {
  bool any = false;
  for (long i = 0; i < static_cast<long>(body.size()); ++i) {
    const SqlToken& t = body[static_cast<size_t>(i)];
    if (t.kind != TokenKind::Bind || t.upper != name) continue;
    const long p = PrevSig(body, i), n = NextSig(body, i);
    const bool left =
        IsComparison(body, p) && ColumnAt(body, PrevSig(body, p), -1) && Bounds(body, n);
    const bool right =
        IsComparison(body, n) && ColumnAt(body, NextSig(body, n), 1) && Bounds(body, p);
    const bool low = ColumnBetween(body, p) && IdentIs(body, n, "AND");
    const bool high = IdentIs(body, p, "AND") && Bounds(body, n) &&
                      ColumnBetween(body, PrevSig(body, OperandStart(body, PrevSig(body, p))));
    if (!left && !right && !low && !high) return false;
    any = true;
  }
  return any;
}

// A number parameter, whose cast to a decimal number keeps a whole-number key off its index.
bool IsNumberParam(const std::string& type) {
  return type.rfind("NUMBER", 0) == 0 || type == "INTEGER";
}

// The argument where the function's query reads the parameter: as it is when one token,
// in parentheses otherwise; on the server cast to the parameter's type (a bind tells none)
// unless the query only compares the number it is with columns.
std::vector<SqlToken> ArgumentText(const std::vector<SqlToken>& arg, const std::string& type,
                                   bool server) {
  std::vector<SqlToken> core;
  size_t significant = 0;
  for (const SqlToken& t : arg) significant += Significant(t) ? 1 : 0;
  if (significant == 0) {
    core.push_back(Ident("NULL"));
  } else if (significant == 1) {
    core = arg;
  } else {
    core.push_back(SqlToken{TokenKind::Op, "(", "("});
    Append(core, arg);
    core.push_back(SqlToken{TokenKind::Op, ")", ")"});
  }
  if (!server) return core;
  std::vector<SqlToken> cast = Tokens("CAST(");
  Append(cast, core);
  Append(
      cast,
      Tokens((" AS " + (type == "VARCHAR2" ? std::string("VARCHAR2(4000)") : type) + ")").c_str()));
  return cast;
}

class Inliner {
 public:
  Inliner(const InlineFunctions& fns, bool server, const UniqueKeyLookup& uniqueKeys)
      : fns_(fns), server_(server), uniqueKeys_(uniqueKeys) {}

  std::vector<SqlToken> Run(const std::vector<SqlToken>& in, int depth) {
    std::vector<SqlToken> out;
    out.reserve(in.size());
    for (long i = 0; i < static_cast<long>(in.size()); ++i) {
      const SqlToken& t = in[static_cast<size_t>(i)];
      if (t.kind != TokenKind::Ident || OpAt(in, PrevSig(in, i), ".")) {
        out.push_back(t);
        continue;
      }
      // A dotted name followed by its arguments.
      std::string name = t.upper;
      long last = i;
      for (long d = NextSig(in, last); OpAt(in, d, ".");) {
        const long part = NextSig(in, d);
        if (part < 0 || in[static_cast<size_t>(part)].kind != TokenKind::Ident) break;
        name += "." + in[static_cast<size_t>(part)].upper;
        last = part;
        d = NextSig(in, last);
      }
      const long open = NextSig(in, last);
      auto f = fns_.find(name);
      if (f == fns_.end() || last == i || !OpAt(in, open, "(")) {
        out.push_back(t);
        continue;
      }
      long close = -1;
      std::vector<std::vector<SqlToken>> args(1);
      int level = 0;
      for (long k = open + 1; k < static_cast<long>(in.size()); ++k) {
        const SqlToken& a = in[static_cast<size_t>(k)];
        if (IsOpTok(a, "(")) ++level;
        if (IsOpTok(a, ")") && level-- == 0) {
          close = k;
          break;
        }
        if (level == 0 && IsOpTok(a, ","))
          args.emplace_back();
        else
          args.back().push_back(a);
      }
      if (close < 0) {  // unbalanced: the translator says so
        out.push_back(t);
        continue;
      }
      bool none = true;
      for (const SqlToken& a : args[0]) none = none && !Significant(a);
      if (args.size() == 1 && none) args.clear();
      for (auto& a : args) a = Run(a, depth);
      std::vector<SqlToken> body;
      if (depth == 0 && uniqueKeys_ && CallersRow(f->first, f->second, args, in, i, body)) {
        Append(out, body);
      } else if (depth < kMaxDepth && Expand(f->first, f->second, args, depth, body)) {
        Append(out, body);
      } else {
        // The call stays, its arguments expanded.
        for (long k = i; k <= open; ++k) out.push_back(in[static_cast<size_t>(k)]);
        for (size_t k = 0; k < args.size(); ++k) {
          if (k) out.push_back(SqlToken{TokenKind::Op, ",", ","});
          Append(out, args[k]);
        }
        out.push_back(in[static_cast<size_t>(close)]);
      }
      i = close;
    }
    return out;
  }

 private:
  // SELECT expression FROM SCHEMA.TABLE A WHERE A.KEY = :P (or BETWEEN :P AND :P), KEY unique,
  // called with the caller's own row of that table (B.KEY): the query reads the caller's row,
  // and the expression over B is its value, without reading the table once more for each row.
  // Aggregates such as MAX over that one row are the row's value.
  // The function's parameters and its query's tokens without the closing ';'; false when the
  // call gives too few or too many arguments or a parameter cannot be named.
  static bool Body(const std::string& routine, const SqlFunction& f, size_t given,
                   std::vector<std::pair<std::string, std::string>>& params,
                   std::vector<SqlToken>& body) {
    const size_t count = f.params.size();
    const size_t required =
        f.required < 0 || static_cast<size_t>(f.required) > count ? count
                                                                   : static_cast<size_t>(f.required);
    if (given < required || given > count) return false;
    try {
      for (const std::string& p : f.params) params.push_back(SqlFunctionParam(routine, p));
    } catch (const std::exception&) {
      return false;
    }
    body = TokenizeSql(f.sql);
    while (!body.empty() && (!Significant(body.back()) || IsOpTok(body.back(), ";")))
      body.pop_back();
    return true;
  }

  bool CallersRow(const std::string& routine, const SqlFunction& f,
                  const std::vector<std::vector<SqlToken>>& args, const std::vector<SqlToken>& in,
                  long at, std::vector<SqlToken>& result) {
    std::vector<std::pair<std::string, std::string>> params;
    std::vector<SqlToken> body;
    if (!Body(routine, f, args.size(), params, body)) return false;
    const int given = static_cast<int>(args.size());
    std::vector<long> sig;
    for (long i = 0; i < static_cast<long>(body.size()); ++i)
      if (Significant(body[static_cast<size_t>(i)])) sig.push_back(i);
    auto tok = [&](size_t s) -> const SqlToken& { return body[static_cast<size_t>(sig[s])]; };
    auto word = [&](size_t s, const char* w) {
      return s < sig.size() && tok(s).kind == TokenKind::Ident && tok(s).upper == w;
    };
    auto op = [&](size_t s, const char* o) { return s < sig.size() && IsOpTok(tok(s), o); };
    auto name = [&](size_t s) {
      return s < sig.size() && tok(s).kind == TokenKind::Ident && !IsKeyword(tok(s).upper);
    };
    if (!word(0, "SELECT")) return false;
    size_t from = 0;
    int level = 0;
    for (size_t s = 1; s < sig.size() && !from; ++s) {
      if (op(s, "(")) ++level;
      if (op(s, ")")) --level;
      if (level == 0 && word(s, "FROM")) from = s;
    }
    if (from < 2 || !name(from + 1) || !op(from + 2, ".") || !name(from + 3) || !name(from + 4) ||
        !word(from + 5, "WHERE") || !op(from + 7, ".") || !name(from + 8) ||
        tok(from + 6).upper != tok(from + 4).upper)
      return false;
    const std::string table = tok(from + 1).upper + "." + tok(from + 3).upper;
    const std::string alias = tok(from + 4).upper, key = tok(from + 8).upper;
    const size_t cond = from + 9;
    std::string bind;
    if (op(cond, "=") && cond + 2 == sig.size() && tok(cond + 1).kind == TokenKind::Bind) {
      bind = tok(cond + 1).upper;
    } else if (word(cond, "BETWEEN") && cond + 4 == sig.size() &&
               tok(cond + 1).kind == TokenKind::Bind && word(cond + 2, "AND") &&
               tok(cond + 3).kind == TokenKind::Bind && tok(cond + 1).upper == tok(cond + 3).upper) {
      bind = tok(cond + 1).upper;
    } else {
      return false;
    }
    int k = -1;
    for (size_t p = 0; p < params.size(); ++p)
      if (params[p].first == bind) k = static_cast<int>(p);
    if (k < 0 || k >= given) return false;
    // The argument: the caller's row's own key.
    std::vector<SqlToken> arg;
    for (const SqlToken& t : args[static_cast<size_t>(k)])
      if (Significant(t)) arg.push_back(t);
    if (arg.size() != 3 || arg[0].kind != TokenKind::Ident || !IsOpTok(arg[1], ".") ||
        arg[2].kind != TokenKind::Ident || arg[2].upper != key)
      return false;
    // The expression reads the table's row by its alias alone: no subquery, no column without
    // its table (the caller's tables would answer for it), no count of rows.
    for (size_t s = 1; s < from; ++s) {
      const SqlToken& t = tok(s);
      if (t.kind != TokenKind::Ident) continue;
      if (t.upper == "SELECT" || t.upper == "DISTINCT" || t.upper == "OVER" ||
          t.upper == "ROWNUM" || t.upper == "LEVEL" || t.upper == "NEXTVAL" ||
          t.upper == "CURRVAL" || t.upper == "PRIOR")
        return false;
      const bool afterDot = op(s - 1, ".");
      if (afterDot) continue;
      if (op(s + 1, ".")) {
        if (t.upper != alias && !IsSchema(t.upper)) return false;
        continue;
      }
      if (op(s + 1, "(")) {
        if (ManyRowAggregate(t.upper)) return false;
        continue;
      }
      if (!IsKeyword(t.upper) && t.upper != "NULL" && t.upper != "SYSDATE" && t.upper != "USER")
        return false;
    }
    if (!uniqueKeys_(table, key)) return false;
    if (!NamesRowOf(in, at, arg[0].upper, table)) return false;
    std::vector<SqlToken> expr;
    for (long i = sig[1]; i < sig[from]; ++i) {
      const SqlToken& t = body[static_cast<size_t>(i)];
      const bool afterDot = OpAt(body, PrevSig(body, i), ".");
      if (t.kind == TokenKind::Ident && !afterDot && t.upper == alias &&
          OpAt(body, NextSig(body, i), ".")) {
        expr.push_back(arg[0]);
      } else if (t.kind == TokenKind::Ident && !afterDot && OneRowAggregate(t.upper) &&
                 OpAt(body, NextSig(body, i), "(")) {
        // MAX(x) over the one row: (x)
      } else if (t.kind == TokenKind::Bind) {
        int b = -1;
        for (size_t p = 0; p < params.size(); ++p)
          if (params[p].first == t.upper) b = static_cast<int>(p);
        if (b < 0) return false;
        Append(expr, ArgumentText(b < given ? args[static_cast<size_t>(b)] : std::vector<SqlToken>{},
                                  params[static_cast<size_t>(b)].second, server_));
      } else {
        expr.push_back(t);
      }
    }
    result.push_back(SqlToken{TokenKind::Op, "(", "("});
    Append(result, Run(expr, 1));
    result.push_back(SqlToken{TokenKind::Op, ")", ")"});
    return true;
  }

  bool Expand(const std::string& routine, const SqlFunction& f,
              const std::vector<std::vector<SqlToken>>& args, int depth,
              std::vector<SqlToken>& result) {
    for (const auto& a : args)
      if (!SafeArgument(a)) return false;
    std::vector<std::pair<std::string, std::string>> params;
    std::vector<SqlToken> body;
    if (!Body(routine, f, args.size(), params, body)) return false;
    const int given = static_cast<int>(args.size());
    // The query's own aliases, named apart from every name of the statement around it.
    std::set<std::string> aliases;
    for (long i = 0; i < static_cast<long>(body.size()); ++i) {
      const SqlToken& t = body[static_cast<size_t>(i)];
      if (t.kind == TokenKind::Ident && !OpAt(body, PrevSig(body, i), ".") &&
          OpAt(body, NextSig(body, i), ".") && !IsSchema(t.upper))
        aliases.insert(t.upper);
    }
    // A table the query names without an alias keeps that name inside it: an argument qualified
    // by it would read the query's own row there, not the caller's. (An aliased table is seen
    // by its alias alone, and the aliases are renamed apart below.)
    std::set<std::string> own;
    for (long i = 0; i < static_cast<long>(body.size()); ++i) {
      const SqlToken& t = body[static_cast<size_t>(i)];
      if (t.kind != TokenKind::Ident || IsKeyword(t.upper)) continue;
      const long p = PrevSig(body, i);
      const long pp = OpAt(body, p, ".") ? PrevSig(body, p) : -1;
      const bool ofSchema = pp >= 0 && body[static_cast<size_t>(pp)].kind == TokenKind::Ident &&
                            IsSchema(body[static_cast<size_t>(pp)].upper);
      const bool afterFrom = p >= 0 && body[static_cast<size_t>(p)].kind == TokenKind::Ident &&
                             (body[static_cast<size_t>(p)].upper == "FROM" ||
                              body[static_cast<size_t>(p)].upper == "JOIN");
      const long n = NextSig(body, i);
      if ((!ofSchema && !afterFrom) || OpAt(body, n, ".")) continue;
      const bool aliased = n >= 0 && (body[static_cast<size_t>(n)].kind == TokenKind::QuotedIdent ||
                                      (body[static_cast<size_t>(n)].kind == TokenKind::Ident &&
                                       (body[static_cast<size_t>(n)].upper == "AS" ||
                                        !IsKeyword(body[static_cast<size_t>(n)].upper))));
      if (!aliased) own.insert(t.upper);
    }
    for (const auto& a : args)
      for (long i = 0; i < static_cast<long>(a.size()); ++i) {
        const SqlToken& t = a[static_cast<size_t>(i)];
        if (t.kind == TokenKind::Ident && OpAt(a, NextSig(a, i), ".") &&
            !OpAt(a, PrevSig(a, i), ".") && own.count(t.upper))
          return false;
      }
    const std::string tag = "ORA$I" + std::to_string(++count_) + "$";
    std::vector<SqlToken> renamed;
    for (long i = 0; i < static_cast<long>(body.size()); ++i) {
      const SqlToken& t = body[static_cast<size_t>(i)];
      if (t.kind == TokenKind::Ident && aliases.count(t.upper) &&
          !OpAt(body, PrevSig(body, i), ".")) {
        renamed.push_back(Ident(tag + t.upper));
      } else if (t.kind == TokenKind::Bind) {
        int k = -1;
        for (size_t p = 0; p < params.size(); ++p)
          if (params[p].first == t.upper) k = static_cast<int>(p);
        if (k < 0) return false;  // a bind of its own: only the function can run it
        Append(renamed,
               ArgumentText(k < given ? args[static_cast<size_t>(k)] : std::vector<SqlToken>{},
                            params[static_cast<size_t>(k)].second,
                            server_ && !(IsNumberParam(params[static_cast<size_t>(k)].second) &&
                                         ComparedWithColumnsOnly(body, t.upper))));
      } else {
        renamed.push_back(t);
      }
    }
    renamed = Run(renamed, depth + 1);
    // SELECT expression FROM DUAL is that expression.
    std::vector<long> sig;
    for (long i = 0; i < static_cast<long>(renamed.size()); ++i)
      if (Significant(renamed[static_cast<size_t>(i)])) sig.push_back(i);
    if (sig.empty() || renamed[static_cast<size_t>(sig[0])].kind != TokenKind::Ident ||
        renamed[static_cast<size_t>(sig[0])].upper != "SELECT")
      return false;
    long from = -1;
    int level = 0;
    for (size_t s = 1; s < sig.size(); ++s) {
      const SqlToken& t = renamed[static_cast<size_t>(sig[s])];
      if (IsOpTok(t, "(")) ++level;
      if (IsOpTok(t, ")")) --level;
      if (level == 0 && t.kind == TokenKind::Ident && t.upper == "FROM") {
        from = static_cast<long>(s);
        break;
      }
    }
    const bool dual =
        from > 1 && static_cast<size_t>(from) + 2 == sig.size() &&
        renamed[static_cast<size_t>(sig[static_cast<size_t>(from) + 1])].upper == "DUAL";
    result.push_back(SqlToken{TokenKind::Op, "(", "("});
    if (dual)
      result.insert(result.end(), renamed.begin() + sig[1],
                    renamed.begin() + sig[static_cast<size_t>(from)]);
    else
      Append(result, renamed);
    result.push_back(SqlToken{TokenKind::Op, ")", ")"});
    return true;
  }

  const InlineFunctions& fns_;
  bool server_;
  const UniqueKeyLookup& uniqueKeys_;
  int count_ = 0;
};

}  // namespace

std::vector<SqlToken> InlineSqlFunctions(const std::vector<SqlToken>& toks,
                                         const InlineFunctions& fns, bool server,
                                         const UniqueKeyLookup& uniqueKeys) {
  return Inliner(fns, server, uniqueKeys).Run(toks, 0);
}

}  // namespace data::dialect
