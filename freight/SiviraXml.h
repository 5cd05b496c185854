#pragma once
// Records of the trip-monitoring service written as XML elements, one element per member in
// declaration order (for the wire and for the readable copies kept of each exchange), and read
// back from a reply.
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "freight/SiviraFullWebService.h"
#include "platform/rtl/Exceptions.h"

namespace sivira {

enum class TFormaXml {
  Copia,  // the stored copy: every member, dates "yyyy-mm-dd hh:nn:ss", "True"/"False"
  Fio,    // the wire: optional members only once assigned, nil elements, xsd types
};

// "." as the decimal separator, no thousands separator, the shortest form that keeps the value.
std::string TextoDecimal(double valor);
std::string TextoDataHora(const TDataHora& d, TFormaXml forma);
// An xsd:dateTime as its local value (the zone, when written, is not applied); false when the
// text is none.
bool LeDataHora(const std::string& texto, TDataHora& d);

// Records without a class name of their own in the copies are named by their XML type.
template <class R>
const char* NomeClasse(const R& r) {
  return NomeXml(r);
}

// Appends an element named `nome` holding the record's members. `nomeRegistros` names the
// element of every record inside it as well (a reply copy names them all after the operation);
// empty: each record element is named after its class (copy) or its XML type (wire).
template <class R>
void EscreveRegistro(pugi::xml_node pai, const std::string& nome, const R& registro,
                     TFormaXml forma, const std::string& nomeRegistros = "");

// Fills the record from the element's children, matched by local name; a member without its
// element is left as it was. Raises for a number or date that cannot be read.
template <class R>
void LeRegistro(pugi::xml_node no, R& registro);

namespace detalhe {

template <class T>
struct EhMembro : std::false_type {};
template <class T, TMarca M>
struct EhMembro<TMembro<T, M>> : std::true_type {
  using Tipo = T;
  static constexpr bool anulavel = M == TMarca::Anulavel;
};
template <class T>
struct EhLista : std::false_type {};
template <class T>
struct EhLista<std::vector<T>> : std::true_type {
  using Item = T;
};
template <class T>
struct EhLista<TLista<T>> : std::true_type {
  using Item = T;
};
template <class T>
struct EhTLista : std::false_type {};
template <class T>
struct EhTLista<TLista<T>> : std::true_type {};
template <class T>
concept Registro = requires(const T& r) { r.Membros([](const char*, const auto&) {}); };

// The element of that local name (prefix ignored); empty when absent.
pugi::xml_node Filho(pugi::xml_node no, const char* nome);
bool Nulo(pugi::xml_node e);
std::string TextoNo(pugi::xml_node e);
// Children of the element written out as they are.
std::string XmlInterno(pugi::xml_node e);
void AnexaXml(pugi::xml_node e, const std::string& xml);
long long Inteiro(pugi::xml_node e);
double Decimal(pugi::xml_node e);

struct Escritor {
  mutable pugi::xml_node no;
  TFormaXml forma;
  const std::string& nomeRegistros;

  template <class T>
  void operator()(const char* nome, const T& valor) const {
    if constexpr (EhMembro<T>::value) {
      if (forma == TFormaXml::Fio && !valor.Atribuido()) {
        if constexpr (EhMembro<T>::anulavel)
          no.append_child(nome).append_attribute("xsi:nil").set_value("true");
        return;
      }
      Valor(nome, valor.Valor());
    } else if constexpr (EhTLista<T>::value) {
      if (forma == TFormaXml::Fio && !valor.Atribuida()) return;
      Valor(nome, static_cast<const std::vector<typename EhLista<T>::Item>&>(valor));
    } else {
      Valor(nome, valor);
    }
  }

  template <class T>
  void Valor(const char* nome, const T& valor) const {
    if constexpr (Registro<T>) {
      EscreveRegistro(no, nome, valor, forma, nomeRegistros);
      return;
    } else {
      pugi::xml_node e = no.append_child(nome);
      if constexpr (std::is_same_v<T, std::string>) {
        if (!valor.empty()) e.text().set(valor.c_str());
      } else if constexpr (std::is_same_v<T, bool>) {
        if (forma == TFormaXml::Copia)
          e.text().set(valor ? "True" : "False");
        else
          e.text().set(valor ? "true" : "false");
      } else if constexpr (std::is_same_v<T, double>) {
        e.text().set(TextoDecimal(valor).c_str());
      } else if constexpr (std::is_same_v<T, TDataHora>) {
        e.text().set(TextoDataHora(valor, forma).c_str());
      } else if constexpr (std::is_same_v<T, TXmlBruto>) {
        AnexaXml(e, valor.Xml);
      } else if constexpr (EhLista<T>::value) {
        for (const auto& r : valor) {
          std::string item = nomeRegistros;
          if (item.empty()) item = forma == TFormaXml::Copia ? NomeClasse(r) : NomeXml(r);
          EscreveRegistro(e, item, r, forma, nomeRegistros);
        }
      } else {
        e.text().set(std::to_string(static_cast<long long>(valor)).c_str());
      }
    }
  }
};

struct Leitor {
  pugi::xml_node no;

  // Members are listed through a const walk; the record being read is the caller's own.
  template <class T>
  void operator()(const char* nome, const T& membro) const {
    T& valor = const_cast<T&>(membro);
    pugi::xml_node e = Filho(no, nome);
    if (!e) return;
    if constexpr (EhMembro<T>::value) {
      if (Nulo(e)) return;
      Le(e, valor.Atribui());
    } else if constexpr (EhTLista<T>::value) {
      valor.Atribui();
      Le(e, static_cast<std::vector<typename EhLista<T>::Item>&>(valor));
    } else {
      Le(e, valor);
    }
  }

  template <class T>
  static void Le(pugi::xml_node e, T& valor) {
    if constexpr (Registro<T>) {
      LeRegistro(e, valor);
    } else if constexpr (std::is_same_v<T, std::string>) {
      valor = TextoNo(e);
    } else if constexpr (std::is_same_v<T, bool>) {
      const std::string t = TextoNo(e);
      valor = t == "true" || t == "1";
    } else if constexpr (std::is_same_v<T, double>) {
      valor = Decimal(e);
    } else if constexpr (std::is_same_v<T, TDataHora>) {
      if (!LeDataHora(TextoNo(e), valor))
        throw rtl::Exception("data inválida em " + std::string(e.name()) + ": " + TextoNo(e));
    } else if constexpr (std::is_same_v<T, TXmlBruto>) {
      valor.Xml = XmlInterno(e);
    } else if constexpr (EhLista<T>::value) {
      for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        typename EhLista<T>::Item item;
        LeRegistro(c, item);
        valor.push_back(std::move(item));
      }
    } else {
      valor = static_cast<T>(Inteiro(e));
    }
  }
};

}  // namespace detalhe

template <class R>
void EscreveRegistro(pugi::xml_node pai, const std::string& nome, const R& registro,
                     TFormaXml forma, const std::string& nomeRegistros) {
  pugi::xml_node e = pai.append_child(nome.c_str());
  registro.Membros(detalhe::Escritor{e, forma, nomeRegistros});
}

template <class R>
void LeRegistro(pugi::xml_node no, R& registro) {
  registro.Membros(detalhe::Leitor{no});
}

}  // namespace sivira
