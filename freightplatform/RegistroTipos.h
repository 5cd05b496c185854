#pragma once
// The registry of the freight platform's types: each service's records (with their element
// types), array types and enumerations, registered once from the service's data when the
// module loads; the namespace URIs built from the settings; the enumerations' names.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "freightplatform/DescricaoPublicada.h"
#include "freightplatform/Namespaces.h"
#include "freightplatform/RegistroRemoto.h"

namespace multicte {

// The host parts of the namespaces, as settings. The defaults are the hosts a WCF service
// publishes under when none is configured; an installation whose platform publishes under
// others sets them, and its saved service description (ZELTA_MULTICTE_DESCRICAO) lets the
// registry check them.
struct TAjustesNamespaces {
  std::string hostContratos = "http://schemas.datacontract.org";  // + "/2004/07/" + path
  // + "/2003/10/Serialization/Arrays", and + "/Message" for the message stream
  std::string hostArrays = "http://schemas.microsoft.com";
  std::string hostServico = "http://tempuri.org";  // + "/"
  // The last segment of the customer-specific REST path; empty: taken from the description.
  std::string segmentoRestCliente;
  // A description file or folder; empty: no check.
  std::string descricao;

  // ZELTA_MULTICTE_HOST_CONTRATOS, ZELTA_MULTICTE_HOST_ARRAYS, ZELTA_MULTICTE_HOST_SERVICO,
  // ZELTA_MULTICTE_REST_CLIENTE and ZELTA_MULTICTE_DESCRICAO, each over its default.
  static TAjustesNamespaces DoAmbiente();
};

// One service's types as data, as its table expands them.
struct TTiposServico {
  const char* nome;
  const TTipoRegistro* const* registros;
  int quantidadeRegistros;
  const TListaInfo* listas;
  int quantidadeListas;
  const TEnumeracaoInfo* const* enumeracoes;
  int quantidadeEnumeracoes;
};

class TRegistroTipos {
 public:
  explicit TRegistroTipos(const TAjustesNamespaces& ajustes);
  // The same, with a description already read.
  TRegistroTipos(const TAjustesNamespaces& ajustes, TDescricaoPublicada descricao);

  // The module's registry, with the settings of its environment.
  static TRegistroTipos& Global();

  // Registers the service's records (and their element types), array types, enumerations and
  // the item name of every array element, once; a second call for the same service does
  // nothing.
  void Registra(const TTiposServico& servico);
  bool Registrado(const TTiposServico& servico) const;
  // A port type's binding (its operations are its unit's data), once.
  void RegistraInterface(std::string_view nome);
  bool InterfaceRegistrada(std::string_view nome) const;

  // The namespace URI; raises EContrato for the customer-specific REST namespace while its
  // segment is unknown.
  const std::string& Uri(TNs ns) const;

  // What registration made, counted: record and element types; array types and enumerations;
  // array elements with their item names.
  int ClassesRegistradas() const { return static_cast<int>(classes_.size()); }
  int TiposRegistrados() const { return static_cast<int>(tipos_.size()); }
  int ItensRegistrados() const { return itens_; }

  struct TClasse {
    std::string classe;  // "CargaIntegracao2", or its element type "CargaIntegracao"
    TNs ns;
    std::string nome;  // wire name
    const TTipoRegistro* registro;
  };
  struct TTipo {
    std::string classe;
    TNs ns;
    std::string nome;
    const TEnumeracaoInfo* enumeracao;  // null for an array type
  };
  const std::vector<TClasse>& Classes() const { return classes_; }
  const std::vector<TTipo>& Tipos() const { return tipos_; }

  // A record by its record or element type name; by its namespace and wire name (matched
  // exactly, case included).
  const TTipoRegistro* RegistroPorClasse(std::string_view classe) const;
  const TTipoRegistro* RegistroPorNome(TNs ns, std::string_view nome) const;
  const TEnumeracaoInfo* EnumeracaoPorNome(TNs ns, std::string_view nome) const;
  bool ListaRegistrada(TNs ns, std::string_view nome) const;

  // The enumeration's values as known here: the table's, completed from the description.
  int QuantidadeValores(const TEnumeracaoInfo& e) const;
  // The name of the value at that position; null when there is none.
  const std::string* NomeValor(const TEnumeracaoInfo& e, int posicao) const;
  // The position of the value of that name (exact case); -1 when the list has none.
  int PosicaoValor(const TEnumeracaoInfo& e, std::string_view nome) const;

  // What the description check and the registration found wrong, in Portuguese (each also
  // logged as a warning).
  const std::vector<std::string>& Problemas() const { return problemas_; }

 private:
  struct TValores {
    std::vector<std::string> nomes;
    std::unordered_map<std::string, int> posicoes;
  };
  const TValores& Valores(const TEnumeracaoInfo& e) const;
  void Problema(std::string texto);
  void ConfereNamespaces();

  TAjustesNamespaces ajustes_;
  TDescricaoPublicada descricao_;
  std::vector<std::string> uris_;
  std::vector<std::string> problemas_;
  std::vector<const TTiposServico*> servicos_;
  std::vector<std::string> interfaces_;
  std::vector<TClasse> classes_;
  std::vector<TTipo> tipos_;
  int itens_ = 0;
  std::unordered_map<std::string, const TTipoRegistro*> porClasse_;
  std::map<std::pair<TNs, std::string>, const TTipoRegistro*, std::less<>> porNome_;
  std::map<const TEnumeracaoInfo*, TValores> valores_;
  std::set<const TTipoRegistro*> registros_;
  std::set<std::pair<TNs, std::string>> listas_;
  mutable std::mutex mutex_;
};

}  // namespace multicte
