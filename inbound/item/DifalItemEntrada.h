#pragma once
// The DIFAL of an inbound item bought in another state: the group's base and value by the
// database's formulas, and the tab's split between the origin and the destination state with
// the poverty fund. No window here: the item window reads the row into the structs, calls,
// and writes the result back.
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

namespace itementrada {

// The group "Diferencial de Alíquota": base first, then the value over that base. False
// (nothing computed) when the goods value is not above 0.
bool CalculaGrupoDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                       double baseIcms, double diferencial, double aliquotaOrigem,
                       double aliquotaInterna, bool baseLiberada, double baseInformada,
                       double& baseDifal, double& valorDifal);

// The tab "DIFAL": the rates as the row holds them (null allowed).
struct TEntradaPartilha {
  rtl::Variant AliquotaDestino;  // DIFAL_ALIQUOTA_ICMS_DESTINO, Dt
  rtl::Variant Interestadual;    // DIFAL_ALIQUOTA_INTERESTADUAL, I
  rtl::Variant Partilha;         // DIFAL_PERCENTUAL_PARTILHA, S
  rtl::Variant Pobreza;          // DIFAL_PERCENTUAL_POBREZA, P
  rtl::Variant ReducaoDestino;   // DIFAL_ALIQUOTA_REDUCAO_DESTINO, Rd
  double BaseIcms = 0;           // BASE_CALCULO_ICMS, B0
  double Mercadoria = 0;         // VALOR_MERCADORIA
};

enum class ResultadoPartilha {
  Calculada,           // the four values computed
  SemMercadoria,       // goods value not above 0: only the defaults written
  Zerada,              // interstate rate or split not above 0: the four values are 0
  SemAliquotaDestino,  // the same, and the clerk is told the destination rate is missing
  Recusada,            // a destination rate of 100 or more cannot be grossed up: nothing written
};

struct TPartilha {
  ResultadoPartilha Resultado = ResultadoPartilha::Calculada;
  double Partilha = 0;  // the split written back (empty becomes 100)
  double Pobreza = 0;   // the poverty rate written back (not above 0 becomes 0)
  double BaseDestino = 0, ValorInicio = 0, ValorDestino = 0, ValorPobreza = 0;
};

inline constexpr const char* kMsgAliquotaDestinoFalta =
    "A Alíquota UF Término não foi informada.\rPor Favor Verifique!";
inline constexpr const char* kMsgAliquotaDestinoInvalida =
    "A Alíquota UF Término deve ser menor que 100 quando há percentual de Combate à Pobreza ou "
    "Redução na UF Término.\rPor Favor Verifique!";

TPartilha CalculaDifalPartilha(data::TDatabase& db, const std::string& forma,
                               const TEntradaPartilha& e);

}  // namespace itementrada
