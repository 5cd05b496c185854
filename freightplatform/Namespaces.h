#pragma once
// The XML namespaces of the freight platform's contracts. A data contract lives under the
// data-contract root (a host, then "/2004/07/", then the contract's dotted path); the arrays
// of simple values under the serialization-arrays namespace; operations and their parameters
// in the service's own namespace. Only the paths are the platform's fixed names: the hosts are
// settings (RegistroTipos.h).
#include <cstdint>

namespace multicte {

enum class TEspacoNomes : uint8_t {
  Contrato,     // data-contract root + path
  Arrays,       // serialization arrays (int, string, anyType)
  Mensagem,     // the message stream (StreamBody)
  Servico,      // the service's target namespace
  RestCliente,  // the customer-specific REST path, whose last segment is a setting
};

// clang-format off
#define MC_NAMESPACES(N) \
  N(Arrays, Arrays, "") \
  N(Mensagem, Mensagem, "") \
  N(Servico, Servico, "") \
  N(RestCliente, RestCliente, "Dominio.ObjetosDeValor.WebService.Rest") \
  N(Enumeradores, Contrato, "Dominio.Enumeradores") \
  N(ObjetosDeValor, Contrato, "Dominio.ObjetosDeValor") \
  N(CTe, Contrato, "Dominio.ObjetosDeValor.CTe") \
  N(MDFe, Contrato, "Dominio.ObjetosDeValor.MDFe") \
  N(Embarcador_CTe, Contrato, "Dominio.ObjetosDeValor.Embarcador.CTe") \
  N(Embarcador_Carga, Contrato, "Dominio.ObjetosDeValor.Embarcador.Carga") \
  N(Embarcador_Carga_MontagemCarga, Contrato, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga") \
  N(Embarcador_ConfiguracaoContabil, Contrato, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil") \
  N(Embarcador_Documentos, Contrato, "Dominio.ObjetosDeValor.Embarcador.Documentos") \
  N(Embarcador_Escrituracao, Contrato, "Dominio.ObjetosDeValor.Embarcador.Escrituracao") \
  N(Embarcador_Enumeradores, Contrato, "Dominio.ObjetosDeValor.Embarcador.Enumeradores") \
  N(Embarcador_Filial, Contrato, "Dominio.ObjetosDeValor.Embarcador.Filial") \
  N(Embarcador_Financeiro, Contrato, "Dominio.ObjetosDeValor.Embarcador.Financeiro") \
  N(Embarcador_Frete, Contrato, "Dominio.ObjetosDeValor.Embarcador.Frete") \
  N(Embarcador_Frota, Contrato, "Dominio.ObjetosDeValor.Embarcador.Frota") \
  N(Embarcador_ICMS, Contrato, "Dominio.ObjetosDeValor.Embarcador.ICMS") \
  N(Embarcador_ISS, Contrato, "Dominio.ObjetosDeValor.Embarcador.ISS") \
  N(Embarcador_Localidade, Contrato, "Dominio.ObjetosDeValor.Embarcador.Localidade") \
  N(Embarcador_Logistica, Contrato, "Dominio.ObjetosDeValor.Embarcador.Logistica") \
  N(Embarcador_NFe, Contrato, "Dominio.ObjetosDeValor.Embarcador.NFe") \
  N(Embarcador_Pedido, Contrato, "Dominio.ObjetosDeValor.Embarcador.Pedido") \
  N(Embarcador_Pessoas, Contrato, "Dominio.ObjetosDeValor.Embarcador.Pessoas") \
  N(Embarcador_Produtos, Contrato, "Dominio.ObjetosDeValor.Embarcador.Produtos") \
  N(Embarcador_Usuarios, Contrato, "Dominio.ObjetosDeValor.Embarcador.Usuarios") \
  N(Enumerador, Contrato, "Dominio.ObjetosDeValor.Enumerador") \
  N(WebService, Contrato, "Dominio.ObjetosDeValor.WebService") \
  N(WebService_CTe, Contrato, "Dominio.ObjetosDeValor.WebService.CTe") \
  N(WebService_Carga, Contrato, "Dominio.ObjetosDeValor.WebService.Carga") \
  N(WebService_Carga_Agrupamento, Contrato, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento") \
  N(WebService_Carga_Resumo, Contrato, "Dominio.ObjetosDeValor.WebService.Carga.Resumo") \
  N(WebService_CargaCancelamento, Contrato, "Dominio.ObjetosDeValor.WebService.CargaCancelamento") \
  N(WebService_Carregamento_EncaixeRetira, Contrato, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira") \
  N(WebService_MDFe, Contrato, "Dominio.ObjetosDeValor.WebService.MDFe") \
  N(WebService_NFe, Contrato, "Dominio.ObjetosDeValor.WebService.NFe") \
  N(WebService_Ocorrencia, Contrato, "Dominio.ObjetosDeValor.WebService.Ocorrencia") \
  N(WebService_GestaoPatio, Contrato, "Dominio.ObjetosDeValor.WebService.GestaoPatio") \
  N(WebService_Pedido, Contrato, "Dominio.ObjetosDeValor.WebService.Pedido") \
  N(WebService_Rest, Contrato, "Dominio.ObjetosDeValor.WebService.Rest") \
  N(SGT_WebService, Contrato, "SGT.WebService")
// clang-format on

enum class TNs : uint8_t {
#define MC_NS_ENUMERADOR(nome, espaco, caminho) nome,
  MC_NAMESPACES(MC_NS_ENUMERADOR)
#undef MC_NS_ENUMERADOR
};

struct TNamespaceInfo {
  const char* nome;  // "Embarcador_Carga"
  TEspacoNomes espaco;
  const char* caminho;  // the dotted path after the root ("" for the standard namespaces)
};

inline constexpr TNamespaceInfo kNamespaces[] = {
#define MC_NS_INFO(nome, espaco, caminho) {#nome, TEspacoNomes::espaco, caminho},
    MC_NAMESPACES(MC_NS_INFO)
#undef MC_NS_INFO
};
inline constexpr int kQuantidadeNamespaces = sizeof(kNamespaces) / sizeof(kNamespaces[0]);

inline const TNamespaceInfo& InfoNamespace(TNs ns) {
  return kNamespaces[static_cast<int>(ns)];
}

}  // namespace multicte
