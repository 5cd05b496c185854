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

std::vector<SqlToken> Tokens(const char* text) {
  return TokenizeSql(text);
}

void Append(std::vector<SqlToken>& out, const std::vector<SqlToken>& in) {
  out.insert(out.end(), in.begin(), in.end());
}

SqlToken Ident(const std::string& name) {
  return SqlToken{TokenKind::Ident, name, Upper(name)};
}

// The argument where the function's query reads the parameter: as it is when one token,
// in parentheses otherwise; on the server cast to the parameter's type (a bind tells none).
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
  Inliner(const InlineFunctions& fns, bool server) : fns_(fns), server_(server) {}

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
      if (depth < kMaxDepth && Expand(f->first, f->second, args, depth, body)) {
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
  bool Expand(const std::string& routine, const SqlFunction& f,
              const std::vector<std::vector<SqlToken>>& args, int depth,
              std::vector<SqlToken>& result) {
    const int count = static_cast<int>(f.params.size());
    const int required = f.required < 0 || f.required > count ? count : f.required;
    const int given = static_cast<int>(args.size());
    if (given < required || given > count) return false;
    for (const auto& a : args)
      if (!SafeArgument(a)) return false;
    std::vector<std::pair<std::string, std::string>> params;
    try {
      for (const std::string& p : f.params) params.push_back(SqlFunctionParam(routine, p));
    } catch (const std::exception&) {
      return false;
    }
    std::vector<SqlToken> body = TokenizeSql(f.sql);
    while (!body.empty() && (!Significant(body.back()) || IsOpTok(body.back(), ";")))
      body.pop_back();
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
                            params[static_cast<size_t>(k)].second, server_));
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
  int count_ = 0;
};

}  // namespace

std::vector<SqlToken> InlineSqlFunctions(const std::vector<SqlToken>& toks,
                                         const InlineFunctions& fns, bool server) {
  return Inliner(fns, server).Run(toks, 0);
}

}  // namespace data::dialect
