#pragma once
// The typed classes of the freight platform's NF-e, CT-e and MDF-e services, in one namespace
// that also names the cargo service's contracts and enumerations they share.
#include "freightplatform/ContratosServicos.h"
#include "freightplatform/TiposCargas.h"

namespace multicte::servicos {

#define MC_IMPORTA_REGISTRO(Tipo) using ::multicte::cargas::Tipo;
#define MC_IMPORTA_ENUMERACAO(Tipo) \
  using ::multicte::cargas::Tipo;   \
  using ::multicte::cargas::kEnum_##Tipo;
MC_SERVICOS_IMPORTA_REGISTROS(MC_IMPORTA_REGISTRO)
MC_SERVICOS_IMPORTA_ENUMERACOES(MC_IMPORTA_ENUMERACAO)
#undef MC_IMPORTA_REGISTRO
#undef MC_IMPORTA_ENUMERACAO

#define MC_ENUM_VALOR(valor) valor,
#define MC_ENUM_DECLARA(classe, nome, ns, abertura)                            \
  enum class classe : int32_t { MC_SERVICOS_VALORES_##classe(MC_ENUM_VALOR) }; \
  extern const ::multicte::TEnumeracaoInfo kEnum_##classe;                     \
  inline const ::multicte::TEnumeracaoInfo& InfoEnumeracao(classe) {           \
    return kEnum_##classe;                                                     \
  }
MC_SERVICOS_ENUMERACOES(MC_ENUM_DECLARA)
#undef MC_ENUM_DECLARA
#undef MC_ENUM_VALOR

#define MC_REGISTROS MC_SERVICOS_REGISTROS
#define MC_ELEMENTOS(Tipo) MC_SERVICOS_##Tipo
#define MC_ESPACO ::multicte::servicos
#include "freightplatform/DeclaraContratos.inc"
#undef MC_REGISTROS
#undef MC_ELEMENTOS
#undef MC_ESPACO

// Each service's records, array types and enumerations, as registration takes them.
extern const ::multicte::TTiposServico kTiposNFe;
extern const ::multicte::TTiposServico kTiposCTe;
extern const ::multicte::TTiposServico kTiposMDFe;

}  // namespace multicte::servicos
