#include "freightplatform/EnumeracoesCargas.h"

namespace multicte::cargas {

#define MC_ABERTA_Aberta true
#define MC_ABERTA_Fechada false
#define MC_ENUM_NOME(valor) #valor,
#define MC_ENUM_DEFINE(classe, nome, ns, abertura)                                    \
  namespace {                                                                         \
  const char* const kValores_##classe[] = {MC_CARGAS_VALORES_##classe(MC_ENUM_NOME)}; \
  }                                                                                   \
  const ::multicte::TEnumeracaoInfo kEnum_##classe = {                                \
      #classe,                                                                        \
      #nome,                                                                          \
      ::multicte::TNs::ns,                                                            \
      kValores_##classe,                                                              \
      static_cast<int>(sizeof kValores_##classe / sizeof kValores_##classe[0]),       \
      MC_ABERTA_##abertura};
MC_CARGAS_ENUMERACOES(MC_ENUM_DEFINE)
#undef MC_ENUM_DEFINE

#define MC_ENUM_ENDERECO(classe, nome, ns, abertura) &kEnum_##classe,
const ::multicte::TEnumeracaoInfo* const kEnumeracoesCargas[] = {
    MC_CARGAS_ENUMERACOES(MC_ENUM_ENDERECO)};
#undef MC_ENUM_ENDERECO
static_assert(sizeof kEnumeracoesCargas / sizeof kEnumeracoesCargas[0] ==
              kQuantidadeEnumeracoesCargas);

}  // namespace multicte::cargas
