#include "freightplatform/TiposServicos.h"

namespace multicte::servicos {

#define MC_ABERTA_Fechada false
#define MC_ENUM_NOME(valor) #valor,
#define MC_ENUM_DEFINE(classe, nome, ns, abertura)                                      \
  namespace {                                                                           \
  const char* const kValores_##classe[] = {MC_SERVICOS_VALORES_##classe(MC_ENUM_NOME)}; \
  }                                                                                     \
  const ::multicte::TEnumeracaoInfo kEnum_##classe = {                                  \
      #classe,                                                                          \
      #nome,                                                                            \
      ::multicte::TNs::ns,                                                              \
      kValores_##classe,                                                                \
      static_cast<int>(sizeof kValores_##classe / sizeof kValores_##classe[0]),         \
      MC_ABERTA_##abertura};
MC_SERVICOS_ENUMERACOES(MC_ENUM_DEFINE)
#undef MC_ENUM_DEFINE
#undef MC_ENUM_NOME
#undef MC_ABERTA_Fechada

#define MC_REGISTROS MC_SERVICOS_REGISTROS
#define MC_ELEMENTOS(Tipo) MC_SERVICOS_##Tipo
#define MC_ESPACO ::multicte::servicos
#include "freightplatform/DefineContratos.inc"
#undef MC_REGISTROS
#undef MC_ELEMENTOS
#undef MC_ESPACO

namespace {

#define MC_ENDERECO_REGISTRO(Tipo) &Tipo::kContrato,
#define MC_ENDERECO_ENUMERACAO(Tipo) &kEnum_##Tipo,
#define MC_LISTA(Nome, Ns) {#Nome, ::multicte::TNs::Ns},

#define MC_SERVICO_DADOS(SERVICO, nome)                                             \
  const ::multicte::TTipoRegistro* const kRegistros##nome[] = {                     \
      MC_##SERVICO##_REGISTROS(MC_ENDERECO_REGISTRO)};                              \
  const ::multicte::TListaInfo kListas##nome[] = {MC_##SERVICO##_LISTAS(MC_LISTA)}; \
  const ::multicte::TEnumeracaoInfo* const kEnumeracoes##nome[] = {                 \
      MC_##SERVICO##_ENUMERACOES(MC_ENDERECO_ENUMERACAO)};
MC_SERVICO_DADOS(NFE, NFe)
MC_SERVICO_DADOS(CTE, CTe)
MC_SERVICO_DADOS(MDFE, MDFe)
#undef MC_SERVICO_DADOS
#undef MC_ENDERECO_REGISTRO
#undef MC_ENDERECO_ENUMERACAO
#undef MC_LISTA

template <size_t R, size_t L, size_t E>
constexpr ::multicte::TTiposServico Tipos(const char* nome,
                                          const ::multicte::TTipoRegistro* const (&r)[R],
                                          const ::multicte::TListaInfo (&l)[L],
                                          const ::multicte::TEnumeracaoInfo* const (&e)[E]) {
  return {nome, r, static_cast<int>(R), l, static_cast<int>(L), e, static_cast<int>(E)};
}

}  // namespace

const ::multicte::TTiposServico kTiposNFe =
    Tipos("NFe", kRegistrosNFe, kListasNFe, kEnumeracoesNFe);
const ::multicte::TTiposServico kTiposCTe =
    Tipos("CTe", kRegistrosCTe, kListasCTe, kEnumeracoesCTe);
const ::multicte::TTiposServico kTiposMDFe =
    Tipos("MDFe", kRegistrosMDFe, kListasMDFe, kEnumeracoesMDFe);

}  // namespace multicte::servicos
