#pragma once
// The check of the approved slip parameters of an account and collection kind: a fingerprint
// of the 58 values that shape a slip is kept, scrambled, on the pair's homologation row. While
// the pair is in homologation each slip refreshes it; once approved each slip is compared with
// it and every value that changed becomes a row of ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO.
#include <array>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace data {
class TDataSet;
}

inline constexpr int kCamposChaveBoleto = 58;
// The label written as campo_alterado for each position of the fingerprint.
extern const std::array<const char*, kCamposChaveBoleto> kRotulosChaveBoleto;
inline constexpr const char* kRotuloQuantidadeChave =
    "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE";

// What the fingerprint reads besides the slip row.
struct TFonteChaveBoleto {
  const data::TDataSet* Linha = nullptr;   // the slip window's current title row
  rtl::Variant ImprimeComprovanteEntrega;  // of the financial parameters
  rtl::Variant DescontoAbatimentoBoleto;   // of the sales parameters
  std::string ObservacaoBoleto;            // the bank observation before its placeholders
  std::string PostoAgencia;                // the agency post
  std::string DadosAgenciaBoleto;          // six agency values joined by "|"
};

// The plain fingerprint (layout version "1"): the values joined by "|".
std::string GeraChaveBoleto(const TFonteChaveBoleto& fonte);

// The module-wide record of the pair being checked.
struct THomologacaoBoleto {
  double Id_homologacao_boleto = 0;
  rtl::Variant Homologado;
  std::string Chave_boleto;
  std::string Data_chave_boleto, Usuario_chave_boleto, Versao_chave_boleto, Descricao_conta;
  double Sequencial_titulo_receber = 0, Id_especie_cobranca = 0, sequencial_conta_corrente = 0;
};
extern THomologacaoBoleto HomologacaoBoleto;
void LimpaHomologacaoBoleto();

// The whole check of one slip row. Only the divergence rows of this account, kind and title
// are replaced, so checks of other users keep theirs. Database errors pass on.
void VerificaHomologacaoBoleto(const TFonteChaveBoleto& fonte);

// Whether divergence rows exist: of that account, kind and title when given, else any.
bool ExisteDivergenciaHomologacao();
bool ExisteDivergenciaHomologacao(const rtl::Variant& conta, const rtl::Variant& especie,
                                  const rtl::Variant& titulo);

// The text split at every "|" after its line breaks are removed; empty gives no fields.
std::vector<std::string> SeparaCamposChave(const std::string& texto);
