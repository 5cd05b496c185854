#include "freightplatform/RegistroRemoto.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace multicte {

namespace {

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

// Reads exactly n digits at p.
bool Numero(std::string_view s, size_t& p, size_t n, int& valor) {
  if (p + n > s.size()) return false;
  valor = 0;
  for (size_t k = 0; k < n; ++k) {
    if (!Digito(s[p + k])) return false;
    valor = valor * 10 + (s[p + k] - '0');
  }
  p += n;
  return true;
}

bool Caractere(std::string_view s, size_t& p, char c) {
  if (p >= s.size() || s[p] != c) return false;
  ++p;
  return true;
}

std::string DoisDigitos(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

const char* NomeTipo(TTipoValor t) {
  switch (t) {
    case TTipoValor::Texto:
      return "string";
    case TTipoValor::Inteiro:
      return "int";
    case TTipoValor::Longo:
      return "long";
    case TTipoValor::Logico:
      return "boolean";
    case TTipoValor::Decimal:
      return "decimal";
    case TTipoValor::DataHora:
      return "dateTime";
    case TTipoValor::Real:
      return "double";
    case TTipoValor::Variante:
      return "anyType";
    case TTipoValor::Enumeracao:
      return "enumeração";
    case TTipoValor::Registro:
      return "registro";
  }
  return "?";
}

// Ints, longs and enumeration positions share one slot type.
bool MesmaFamilia(TTipoValor a, TTipoValor b) {
  auto inteiro = [](TTipoValor t) {
    return t == TTipoValor::Inteiro || t == TTipoValor::Longo || t == TTipoValor::Enumeracao;
  };
  return a == b || (inteiro(a) && inteiro(b));
}

}  // namespace

// ---- TDecimal ----

TDecimal TDecimal::DeTexto(std::string_view texto) {
  size_t p = 0;
  if (p < texto.size() && (texto[p] == '+' || texto[p] == '-')) ++p;
  size_t inteiros = 0, fracao = 0;
  while (p < texto.size() && Digito(texto[p])) ++p, ++inteiros;
  if (p < texto.size() && texto[p] == '.') {
    ++p;
    while (p < texto.size() && Digito(texto[p])) ++p, ++fracao;
  }
  if (p != texto.size() || inteiros + fracao == 0)
    throw EContrato("Número decimal inválido: \"" + std::string(texto) + "\".");
  return TDecimal(std::string(texto));
}

TDecimal TDecimal::DeInteiro(int64_t valor) {
  return TDecimal(std::to_string(valor));
}

TDecimal TDecimal::DeDouble(double valor) {
  if (!std::isfinite(valor)) throw EContrato("Número decimal inválido: valor não finito.");
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  return TDecimal(s == "-0" ? "0" : s);
}

double TDecimal::ComoDouble() const {
  std::string_view s = texto_;
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// ---- TDataHora ----

TDataHora TDataHora::De(rtl::TDateTime valor, std::string zona) {
  TDataHora d;
  d.valor_ = valor;
  int h, n, s, ms;
  rtl::DecodeTime(valor, h, n, s, ms);
  if (ms) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", ms);
    d.fracao_ = buf;
  }
  d.zona_ = std::move(zona);
  return d;
}

TDataHora TDataHora::DeTexto(std::string_view t) {
  auto invalida = [&]() { return EContrato("Data e hora inválida: \"" + std::string(t) + "\"."); };
  size_t p = 0;
  int ano, mes, dia, hora, minuto, segundo;
  if (!Numero(t, p, 4, ano) || !Caractere(t, p, '-') || !Numero(t, p, 2, mes) ||
      !Caractere(t, p, '-') || !Numero(t, p, 2, dia) || !Caractere(t, p, 'T') ||
      !Numero(t, p, 2, hora) || !Caractere(t, p, ':') || !Numero(t, p, 2, minuto) ||
      !Caractere(t, p, ':') || !Numero(t, p, 2, segundo))
    throw invalida();
  TDataHora d;
  if (p < t.size() && t[p] == '.') {
    ++p;
    size_t inicio = p;
    while (p < t.size() && Digito(t[p])) ++p;
    if (p == inicio) throw invalida();
    d.fracao_ = std::string(t.substr(inicio, p - inicio));
  }
  if (p < t.size()) {
    size_t inicio = p;
    int zh, zm;
    if (t[p] == 'Z') {
      ++p;
    } else if ((t[p] == '+' || t[p] == '-') && (++p, Numero(t, p, 2, zh)) && Caractere(t, p, ':') &&
               Numero(t, p, 2, zm)) {
      if (zh > 14 || zm > 59) throw invalida();
    } else {
      throw invalida();
    }
    d.zona_ = std::string(t.substr(inicio, p - inicio));
  }
  if (p != t.size() || !rtl::IsValidDate(ano, mes, dia) || hora > 23 || minuto > 59 || segundo > 59)
    throw invalida();
  int ms = 0;
  for (size_t k = 0; k < 3; ++k) ms = ms * 10 + (k < d.fracao_.size() ? d.fracao_[k] - '0' : 0);
  d.valor_ = rtl::EncodeDateTime(ano, mes, dia, hora, minuto, segundo, ms);
  return d;
}

std::string TDataHora::Texto() const {
  int a, m, d, h, n, s, ms;
  rtl::DecodeDate(valor_, a, m, d);
  rtl::DecodeTime(valor_, h, n, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-", a);
  std::string r = buf + DoisDigitos(m) + "-" + DoisDigitos(d) + "T" + DoisDigitos(h) + ":" +
                  DoisDigitos(n) + ":" + DoisDigitos(s);
  if (!fracao_.empty()) r += "." + fracao_;
  return r + zona_;
}

// ---- metadata ----

TNs TElementoInfo::NamespaceItens() const {
  if (tipo == TTipoValor::Registro) return registro->ns;
  if (tipo == TTipoValor::Enumeracao) return enumeracao->ns;
  return TNs::Arrays;
}

int TTipoRegistro::Indice(std::string_view elemento) const {
  for (int i = 0; i < quantidade; ++i)
    if (elemento == elementos[i].nome) return i;
  return -1;
}

// ---- TRegistro ----

TRegistro::TRegistro(const TTipoRegistro& tipo)
    : tipo_(&tipo), valores_(tipo.quantidade), especificados_(tipo.quantidade, false) {}

TRegistro::~TRegistro() = default;

void TRegistro::Confere(int i, TTipoValor tipo, bool lista) const {
  if (i < 0 || i >= tipo_->quantidade)
    throw EContrato(std::string("O registro ") + tipo_->classe + " não tem o elemento " +
                    std::to_string(i) + ".");
  const TElementoInfo& e = tipo_->elementos[i];
  if (!MesmaFamilia(e.tipo, tipo) || e.lista != lista)
    throw EContrato(std::string("O elemento ") + e.nome + " de " + tipo_->classe + " não é " +
                    (lista ? "uma lista de " : "do tipo ") + NomeTipo(tipo) + ".");
}

void TRegistro::ConfereRegistro(int i, const TRegistro* r) const {
  const TElementoInfo& e = tipo_->elementos[i];
  if (r && &r->TipoRegistro() != e.registro)
    throw EContrato(std::string("O elemento ") + e.nome + " de " + tipo_->classe + " recebe " +
                    e.registro->classe + ", não " + r->TipoRegistro().classe + ".");
}

void TRegistro::Marca(int i) {
  especificados_[i] = true;
}

bool TRegistro::Especificado(int i) const {
  if (i < 0 || i >= tipo_->quantidade) return false;
  return !tipo_->elementos[i].Opcional() || especificados_[i];
}

template <class T>
const T* TRegistro::Obtem(int i) const {
  return std::get_if<T>(&valores_[i]);
}

const std::string& TRegistro::Texto(int i) const {
  static const std::string vazio;
  Confere(i, TTipoValor::Texto, false);
  const auto* v = Obtem<std::string>(i);
  return v ? *v : vazio;
}

int64_t TRegistro::Inteiro(int i) const {
  Confere(i, TTipoValor::Inteiro, false);
  const auto* v = Obtem<int64_t>(i);
  return v ? *v : 0;
}

bool TRegistro::Logico(int i) const {
  Confere(i, TTipoValor::Logico, false);
  const auto* v = Obtem<bool>(i);
  return v ? *v : false;
}

double TRegistro::Real(int i) const {
  Confere(i, TTipoValor::Real, false);
  const auto* v = Obtem<double>(i);
  return v ? *v : 0;
}

const TDecimal* TRegistro::Decimal(int i) const {
  Confere(i, TTipoValor::Decimal, false);
  const auto* v = Obtem<std::unique_ptr<TDecimal>>(i);
  return v ? v->get() : nullptr;
}

const TDataHora* TRegistro::DataHora(int i) const {
  Confere(i, TTipoValor::DataHora, false);
  const auto* v = Obtem<std::unique_ptr<TDataHora>>(i);
  return v ? v->get() : nullptr;
}

const TVariante& TRegistro::Variante(int i) const {
  static const TVariante nulo;
  Confere(i, TTipoValor::Variante, false);
  const auto* v = Obtem<TVariante>(i);
  return v ? *v : nulo;
}

const TRegistro* TRegistro::Registro(int i) const {
  Confere(i, TTipoValor::Registro, false);
  const auto* v = Obtem<std::unique_ptr<TRegistro>>(i);
  return v ? v->get() : nullptr;
}

TRegistro* TRegistro::Registro(int i) {
  return const_cast<TRegistro*>(static_cast<const TRegistro*>(this)->Registro(i));
}

const std::vector<std::string>& TRegistro::Textos(int i) const {
  static const std::vector<std::string> vazio;
  Confere(i, TTipoValor::Texto, true);
  const auto* v = Obtem<std::vector<std::string>>(i);
  return v ? *v : vazio;
}

const std::vector<int32_t>& TRegistro::Inteiros(int i) const {
  static const std::vector<int32_t> vazio;
  Confere(i, TTipoValor::Inteiro, true);
  const auto* v = Obtem<std::vector<int32_t>>(i);
  return v ? *v : vazio;
}

const std::vector<TVariante>& TRegistro::Variantes(int i) const {
  static const std::vector<TVariante> vazio;
  Confere(i, TTipoValor::Variante, true);
  const auto* v = Obtem<std::vector<TVariante>>(i);
  return v ? *v : vazio;
}

const std::vector<std::unique_ptr<TRegistro>>& TRegistro::Registros(int i) const {
  static const std::vector<std::unique_ptr<TRegistro>> vazio;
  Confere(i, TTipoValor::Registro, true);
  const auto* v = Obtem<std::vector<std::unique_ptr<TRegistro>>>(i);
  return v ? *v : vazio;
}

void TRegistro::DefineTexto(int i, std::string v) {
  Confere(i, TTipoValor::Texto, false);
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineInteiro(int i, int64_t v) {
  Confere(i, TTipoValor::Inteiro, false);
  if (tipo_->elementos[i].tipo == TTipoValor::Inteiro && (v < INT32_MIN || v > INT32_MAX))
    throw EContrato(std::string("O valor ") + std::to_string(v) + " não cabe no elemento " +
                    tipo_->elementos[i].nome + " (int) de " + tipo_->classe + ".");
  valores_[i] = v;
  Marca(i);
}

void TRegistro::DefineLogico(int i, bool v) {
  Confere(i, TTipoValor::Logico, false);
  valores_[i] = v;
  Marca(i);
}

void TRegistro::DefineReal(int i, double v) {
  Confere(i, TTipoValor::Real, false);
  valores_[i] = v;
  Marca(i);
}

void TRegistro::DefineDecimal(int i, std::unique_ptr<TDecimal> v) {
  Confere(i, TTipoValor::Decimal, false);
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineDataHora(int i, std::unique_ptr<TDataHora> v) {
  Confere(i, TTipoValor::DataHora, false);
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineVariante(int i, TVariante v) {
  Confere(i, TTipoValor::Variante, false);
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineRegistro(int i, std::unique_ptr<TRegistro> v) {
  Confere(i, TTipoValor::Registro, false);
  ConfereRegistro(i, v.get());
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineTextos(int i, std::vector<std::string> v) {
  Confere(i, TTipoValor::Texto, true);
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineInteiros(int i, std::vector<int32_t> v) {
  Confere(i, TTipoValor::Inteiro, true);
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineVariantes(int i, std::vector<TVariante> v) {
  Confere(i, TTipoValor::Variante, true);
  valores_[i] = std::move(v);
  Marca(i);
}

void TRegistro::DefineRegistros(int i, std::vector<std::unique_ptr<TRegistro>> v) {
  Confere(i, TTipoValor::Registro, true);
  for (const auto& r : v) ConfereRegistro(i, r.get());
  valores_[i] = std::move(v);
  Marca(i);
}

}  // namespace multicte
