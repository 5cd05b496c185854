#pragma once
// The platform's published service description (its WSDL and schema files, saved by an
// installation): the namespaces it declares and the values of its enumerations, so that the
// configured namespace hosts can be checked and the enumerations the system knows only in part
// completed. The files are outside input: read without DTD or entities.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace multicte {

struct TDescricaoPublicada {
  // Every schema's targetNamespace, in the order read.
  std::vector<std::string> namespacesEsquemas;
  // The targetNamespace of each WSDL definitions element (the service's namespace).
  std::vector<std::string> namespacesServicos;
  // (namespace URI, type name) -> the values of a simple type's enumeration, in order.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> enumeracoes;
  // Files that could not be read, in Portuguese.
  std::vector<std::string> problemas;

  bool Vazia() const { return namespacesEsquemas.empty() && namespacesServicos.empty(); }

  // A file, or every .wsdl, .xsd and .xml file of a folder (in name order).
  static TDescricaoPublicada Carrega(const std::string& caminho);
  // The same from texts already read; `origem` names them in problems.
  void AcrescentaTexto(const std::string& texto, const std::string& origem);
};

}  // namespace multicte
