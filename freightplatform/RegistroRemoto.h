#pragma once
// The record engine of the freight platform's contracts. A contract is data (TTipoRegistro:
// its wire name, namespace and elements in wire order); one record class holds the values of
// any contract by element position, with a presence flag per optional element. The typed
// classes of each service (TiposCargas.h) are thin views over it, expanded from the same data.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "freightplatform/Namespaces.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

namespace multicte {

// A contract, a value or a message that does not fit; the text is Portuguese, for the clerk.
class EContrato : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// An exact decimal number as the platform's decimal type carries it: the text of its digits,
// never a binary floating value on the way.
class TDecimal {
 public:
  TDecimal() : texto_("0") {}
  // "-12.50", "+3", ".5", "7." (xs:decimal); raises EContrato for anything else.
  static TDecimal DeTexto(std::string_view texto);
  static TDecimal DeInteiro(int64_t valor);
  // The shortest decimal text that reads back as the same double (0.1 gives "0.1").
  static TDecimal DeDouble(double valor);
  const std::string& Texto() const { return texto_; }
  double ComoDouble() const;
  bool operator==(const TDecimal& o) const { return texto_ == o.texto_; }

 private:
  explicit TDecimal(std::string texto) : texto_(std::move(texto)) {}
  std::string texto_;
};

// A date and time as xs:dateTime: the local value and, when given, its zone ("Z", "-03:00").
class TDataHora {
 public:
  TDataHora() = default;
  static TDataHora De(rtl::TDateTime valor, std::string zona = "");
  // "2026-03-16T08:00:00", with optional fraction and zone; raises EContrato for anything else.
  static TDataHora DeTexto(std::string_view texto);
  rtl::TDateTime Valor() const { return valor_; }
  const std::string& Zona() const { return zona_; }
  // The wire text: the value written back with the fraction and zone it was read with.
  std::string Texto() const;
  bool operator==(const TDataHora& o) const { return Texto() == o.Texto(); }

 private:
  rtl::TDateTime valor_;
  std::string fracao_;  // digits after the seconds' point, as read
  std::string zona_;
};

// A value of any simple type (anyType): its XML Schema type name and its text. A null value
// has no type.
struct TVariante {
  std::string tipo;  // "string", "int", "long", "boolean", "double", "decimal", "dateTime"
  std::string texto;
  bool Nulo() const { return tipo.empty(); }
  static TVariante Texto(std::string s) { return {"string", std::move(s)}; }
  static TVariante Inteiro(int64_t v) { return {"int", std::to_string(v)}; }
  static TVariante Logico(bool v) { return {"boolean", v ? "true" : "false"}; }
  bool operator==(const TVariante& o) const = default;
};

enum class TTipoValor : uint8_t {
  Texto,
  Inteiro,  // 32 bits
  Longo,    // 64 bits
  Logico,
  Decimal,
  DataHora,
  Real,
  Variante,
  Enumeracao,
  Registro,
};

// The Occurs flags of an element, and the secrets that never reach a log.
enum : uint8_t {
  kOpcional = 1,
  kAnulavel = 2,
  kSegredo = 4,
};

struct TTipoRegistro;
class TRegistro;

struct TEnumeracaoInfo {
  const char* classe;  // "UnidadeMedida2"
  const char* nome;    // wire name "UnidadeMedida"
  TNs ns;
  const char* const* valores;  // in declaration order; a value travels as its name
  int quantidade;
  // The platform lists more values than the system knows (TipoIntegracao, TipoComercial):
  // an installation's published description may complete them (RegistroTipos.h).
  bool aberta;
};

struct TElementoInfo {
  const char* nome;
  TTipoValor tipo;
  bool lista;
  uint8_t ocorre;
  const TTipoRegistro* registro;      // records and arrays of records
  const TEnumeracaoInfo* enumeracao;  // enumerations and their arrays
  const char* item;                   // arrays: the item element's name

  bool Opcional() const { return ocorre & kOpcional; }
  bool Anulavel() const { return ocorre & kAnulavel; }
  bool Segredo() const { return ocorre & kSegredo; }
  // The namespace of an array's items: the item contract's, or the simple types' own.
  TNs NamespaceItens() const;
};

struct TTipoRegistro {
  const char* classe;          // record type "Veiculo4"
  const char* nome;            // wire name "Veiculo"
  const char* classeElemento;  // element type "Veiculo2"
  TNs ns;
  const TElementoInfo* elementos;  // wire order
  int quantidade;
  TRegistro* (*cria)();

  // The element's position, or -1.
  int Indice(std::string_view elemento) const;
};

// An array type: "ArrayOf" and the item's wire name, in the item's namespace.
struct TListaInfo {
  const char* nome;
  TNs ns;
};

// One record of a contract. Values live by element position; an optional element's setter
// sets its presence flag, which nothing clears. Nested records, arrays, decimals and dates
// are owned and freed with the record, depth first.
class TRegistro {
 public:
  explicit TRegistro(const TTipoRegistro& tipo);
  virtual ~TRegistro();
  TRegistro(const TRegistro&) = delete;
  TRegistro& operator=(const TRegistro&) = delete;

  const TTipoRegistro& TipoRegistro() const { return *tipo_; }
  const TElementoInfo& InfoElemento(int i) const { return tipo_->elementos[i]; }

  // Whether the element goes on the wire: an optional one once set, a required one always.
  bool Especificado(int i) const;

  // Values by position; an element never set reads its zero value.
  const std::string& Texto(int i) const;
  int64_t Inteiro(int i) const;  // int, long and the position of an enumeration value
  bool Logico(int i) const;
  double Real(int i) const;
  const TDecimal* Decimal(int i) const;
  const TDataHora* DataHora(int i) const;
  const TVariante& Variante(int i) const;
  const TRegistro* Registro(int i) const;
  TRegistro* Registro(int i);
  const std::vector<std::string>& Textos(int i) const;
  const std::vector<int32_t>& Inteiros(int i) const;  // ints and enumeration positions
  const std::vector<TVariante>& Variantes(int i) const;
  const std::vector<std::unique_ptr<TRegistro>>& Registros(int i) const;

  // Setters: store the value and set the flag. A record or array item must be of the
  // element's contract (EContrato otherwise); a null record stands for an absent one.
  void DefineTexto(int i, std::string v);
  void DefineInteiro(int i, int64_t v);
  void DefineLogico(int i, bool v);
  void DefineReal(int i, double v);
  void DefineDecimal(int i, std::unique_ptr<TDecimal> v);
  void DefineDataHora(int i, std::unique_ptr<TDataHora> v);
  void DefineVariante(int i, TVariante v);
  void DefineRegistro(int i, std::unique_ptr<TRegistro> v);
  void DefineTextos(int i, std::vector<std::string> v);
  void DefineInteiros(int i, std::vector<int32_t> v);
  void DefineVariantes(int i, std::vector<TVariante> v);
  void DefineRegistros(int i, std::vector<std::unique_ptr<TRegistro>> v);

 private:
  using TValor =
      std::variant<std::monostate, std::string, int64_t, bool, double, TVariante,
                   std::unique_ptr<TDecimal>, std::unique_ptr<TDataHora>,
                   std::unique_ptr<TRegistro>, std::vector<std::string>, std::vector<int32_t>,
                   std::vector<TVariante>, std::vector<std::unique_ptr<TRegistro>>>;
  template <class T>
  const T* Obtem(int i) const;
  void Confere(int i, TTipoValor tipo, bool lista) const;
  void ConfereRegistro(int i, const TRegistro* r) const;
  void Marca(int i);

  const TTipoRegistro* tipo_;
  std::vector<TValor> valores_;
  std::vector<bool> especificados_;
};

template <class T>
TRegistro* CriaRegistro() {
  return new T();
}

// The records of an array element seen as their typed class.
template <class T>
class TVisaoLista {
 public:
  explicit TVisaoLista(const std::vector<std::unique_ptr<TRegistro>>& itens) : itens_(&itens) {}
  size_t size() const { return itens_->size(); }
  bool empty() const { return itens_->empty(); }
  T* operator[](size_t i) const { return static_cast<T*>((*itens_)[i].get()); }

  class iterator {
   public:
    explicit iterator(std::vector<std::unique_ptr<TRegistro>>::const_iterator p) : p_(p) {}
    T* operator*() const { return static_cast<T*>(p_->get()); }
    iterator& operator++() {
      ++p_;
      return *this;
    }
    bool operator!=(const iterator& o) const { return p_ != o.p_; }

   private:
    std::vector<std::unique_ptr<TRegistro>>::const_iterator p_;
  };
  iterator begin() const { return iterator(itens_->begin()); }
  iterator end() const { return iterator(itens_->end()); }

 private:
  const std::vector<std::unique_ptr<TRegistro>>* itens_;
};

template <class T>
std::vector<std::unique_ptr<TRegistro>> ComoRegistros(std::vector<std::unique_ptr<T>> v) {
  std::vector<std::unique_ptr<TRegistro>> r;
  r.reserve(v.size());
  for (auto& p : v) r.push_back(std::move(p));
  return r;
}

}  // namespace multicte
