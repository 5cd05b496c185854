// Stand-ins of the database functions the printed invoices' data calls:
//   ZELTA.EXTENSO_ESPANHOL(valor, indice)   the amount in Spanish words, upper case, with its
//                                           cents as "CON nn/100"
//   ZELTA.EXTENSO_INGLES(valor, indice)     the same in English, cents as "AND nn/100"
// The currency index is accepted and not written: the layouts print the currency themselves.
#include <cmath>
#include <string>

#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

// ---- Spanish

const char* const kUnidadesEs[] = {
    "CERO",         "UNO",         "DOS",        "TRES",        "CUATRO",     "CINCO",
    "SEIS",         "SIETE",       "OCHO",       "NUEVE",       "DIEZ",       "ONCE",
    "DOCE",         "TRECE",       "CATORCE",    "QUINCE",      "DIECISÉIS",  "DIECISIETE",
    "DIECIOCHO",    "DIECINUEVE",  "VEINTE",     "VEINTIUNO",   "VEINTIDÓS",  "VEINTITRÉS",
    "VEINTICUATRO", "VEINTICINCO", "VEINTISÉIS", "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"};
const char* const kDezenasEs[] = {"",          "",        "",        "TREINTA", "CUARENTA",
                                  "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
const char* const kCentenasEs[] = {
    "",           "CIENTO",      "DOSCIENTOS",  "TRESCIENTOS", "CUATROCIENTOS",
    "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

// 1 to 999.
std::string CentenaEs(int n) {
  if (n == 100) return "CIEN";
  std::string r;
  if (n >= 100) r = kCentenasEs[n / 100];
  const int resto = n % 100;
  if (resto == 0) return r;
  if (!r.empty()) r += " ";
  if (resto < 30) return r + kUnidadesEs[resto];
  r += kDezenasEs[resto / 10];
  if (resto % 10) r += std::string(" Y ") + kUnidadesEs[resto % 10];
  return r;
}

// Before "MIL" and "MILLÓN" one is "UN" ("VEINTIÚN MIL").
std::string Apocope(std::string s) {
  if (s.size() >= 9 && s.compare(s.size() - 9, 9, "VEINTIUNO") == 0)
    return s.substr(0, s.size() - 9) + "VEINTIÚN";
  if (s.size() >= 3 && s.compare(s.size() - 3, 3, "UNO") == 0) return s.substr(0, s.size() - 1);
  return s;
}

std::string NumeroEs(long long n) {
  if (n == 0) return "CERO";
  std::string r;
  auto junta = [&r](const std::string& parte) {
    if (parte.empty()) return;
    if (!r.empty()) r += " ";
    r += parte;
  };
  const long long milhoes = n / 1000000, mil = (n / 1000) % 1000, resto = n % 1000;
  if (milhoes == 1)
    junta("UN MILLÓN");
  else if (milhoes > 1)
    junta(Apocope(NumeroEs(milhoes)) + " MILLONES");
  if (mil == 1)
    junta("MIL");
  else if (mil > 1)
    junta(Apocope(CentenaEs(static_cast<int>(mil))) + " MIL");
  if (resto) junta(CentenaEs(static_cast<int>(resto)));
  return r;
}

// ---- English

const char* const kUnidadesEn[] = {"ZERO",    "ONE",     "TWO",       "THREE",    "FOUR",
                                   "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                   "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                   "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
const char* const kDezenasEn[] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                  "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

std::string CentenaEn(int n) {
  std::string r;
  if (n >= 100) r = std::string(kUnidadesEn[n / 100]) + " HUNDRED";
  const int resto = n % 100;
  if (resto == 0) return r;
  if (!r.empty()) r += " ";
  if (resto < 20) return r + kUnidadesEn[resto];
  r += kDezenasEn[resto / 10];
  if (resto % 10) r += std::string("-") + kUnidadesEn[resto % 10];
  return r;
}

std::string NumeroEn(long long n) {
  if (n == 0) return "ZERO";
  static const char* const kEscalas[] = {"", " THOUSAND", " MILLION", " BILLION"};
  std::string r;
  long long divisor = 1000000000;
  for (int e = 3; e >= 0; --e, divisor /= 1000) {
    const long long parte = (n / divisor) % 1000;
    if (!parte) continue;
    if (!r.empty()) r += " ";
    r += CentenaEn(static_cast<int>(parte)) + kEscalas[e];
  }
  return r;
}

// The whole amount and its cents, rounded to the cent; negatives as their absolute value.
void Partes(const rtl::Variant& v, long long& inteiro, int& centavos) {
  const double valor = std::fabs(rtl::RoundDecimal(v.IsNull() ? 0 : v.AsFloat(), 2));
  const long long emCentavos = std::llround(valor * 100);
  inteiro = emCentavos / 100;
  centavos = static_cast<int>(emCentavos % 100);
}

std::string Centavos(int c) {
  return (c < 10 ? "0" : "") + std::to_string(c) + "/100";
}

}  // namespace

void RegisterPrintedInvoiceStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA.EXTENSO_ESPANHOL", [](data::StoredCall& c) {
    long long inteiro;
    int centavos;
    Partes(c.Arg(0), inteiro, centavos);
    return rtl::Variant(NumeroEs(inteiro) + " CON " + Centavos(centavos));
  });
  reg.Register("ZELTA.EXTENSO_INGLES", [](data::StoredCall& c) {
    long long inteiro;
    int centavos;
    Partes(c.Arg(0), inteiro, centavos);
    return rtl::Variant(NumeroEn(inteiro) + " AND " + Centavos(centavos));
  });
}

}  // namespace hostdb
