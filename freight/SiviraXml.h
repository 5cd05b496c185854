#pragma once
// Records of the trip-monitoring service written as XML elements, one element per member in
// declaration order: for the wire and for the readable copies kept of each exchange.
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "freight/SiviraFullWebService.h"

namespace sivira {

enum class TFormaXml {
  Copia,  // the stored copy: dates "yyyy-mm-dd hh:nn:ss"
  Fio,    // the wire: xsd:dateTime
};

// "." as the decimal separator, no thousands separator, the shortest form that keeps the value.
std::string TextoDecimal(double valor);
std::string TextoDataHora(const TDataHora& d, TFormaXml forma);

// Appends an element named `nome` holding the record's members. `nomeRegistros` names the
// element of every record inside it as well (a reply copy names them all after the operation);
// empty: each record element is named after its class.
template <class R>
void EscreveRegistro(pugi::xml_node pai, const std::string& nome, const R& registro,
                     TFormaXml forma, const std::string& nomeRegistros = "");

namespace detalhe {

template <class T>
struct EhLista : std::false_type {};
template <class T>
struct EhLista<std::vector<T>> : std::true_type {};

struct Escritor {
  mutable pugi::xml_node no;
  TFormaXml forma;
  const std::string& nomeRegistros;

  template <class T>
  void operator()(const char* nome, const T& valor) const {
    pugi::xml_node e = no.append_child(nome);
    if constexpr (std::is_same_v<T, std::string>) {
      if (!valor.empty()) e.text().set(valor.c_str());
    } else if constexpr (std::is_same_v<T, bool>) {
      e.text().set(valor ? "True" : "False");
    } else if constexpr (std::is_same_v<T, double>) {
      e.text().set(TextoDecimal(valor).c_str());
    } else if constexpr (std::is_same_v<T, TDataHora>) {
      e.text().set(TextoDataHora(valor, forma).c_str());
    } else if constexpr (EhLista<T>::value) {
      for (const auto& r : valor)
        EscreveRegistro(e, nomeRegistros.empty() ? std::string(NomeClasse(r)) : nomeRegistros, r,
                        forma, nomeRegistros);
    } else {
      e.text().set(std::to_string(static_cast<long long>(valor)).c_str());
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

}  // namespace sivira
