// The records of the NF-e text layout from rows as the queries give them.
#include <gtest/gtest.h>

#include "edoc/textexport/ExportaNFeTextoRegistros.h"
#include "platform/rtl/Exceptions.h"

namespace {

using nfetexto::TLinha;

// An item as the item queries give it: ICMS 00, PIS and COFINS 01, IPI recovery off.
TLinha Item() {
  TLinha i;
  for (const char* c : {"infAdProd", "cEAN", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg",
                        "vDesc", "pMVast", "clEnq", "CNPJProd", "cSelo", "qSelo", "modBCST",
                        "pRedBCST", "vBCST", "pICMSST", "vICMSST", "pRedBC"})
    i.Define(c, " ");
  for (const auto& [c, v] :
       std::initializer_list<std::pair<const char*, const char*>>{{"cProd", "1010"},
                                                                  {"xProd", "PICANHA (10)"},
                                                                  {"NCM", "02013000"},
                                                                  {"CFOP", "5101"},
                                                                  {"uCom", "KG"},
                                                                  {"qCom", "10.0000"},
                                                                  {"vUnCom", "42.5000"},
                                                                  {"vProd", "425.00"},
                                                                  {"uTrib", "KG"},
                                                                  {"qTrib", "10.0000"},
                                                                  {"vUnTrib", "42.5000"},
                                                                  {"orig", "0"},
                                                                  {"modBC", "3"},
                                                                  {"vBC", "425.00"},
                                                                  {"pICMS", "12.00"},
                                                                  {"vICMS", "51.00"},
                                                                  {"cEnq", "999"},
                                                                  {"vIPI", "0.00"},
                                                                  {"vBCIPI", "0.00"},
                                                                  {"pIPI", "0.00"},
                                                                  {"vBC_PIS", "425.00"},
                                                                  {"pPIS", "1.65"},
                                                                  {"vPIS", "7.01"},
                                                                  {"qBCProd", "10.0000"},
                                                                  {"vAliqProd", "7.0100"},
                                                                  {"vBC_COFINS", "425.00"},
                                                                  {"pCOFINS", "7.60"},
                                                                  {"vCOFINS", "32.30"},
                                                                  {"qBCProd_COFINS", "10.0000"},
                                                                  {"vAliqProd_COFINS", "32.3000"},
                                                                  {"TAG_N", "02"},
                                                                  {"CST", "00"},
                                                                  {"TAG_O07_O08", "08"},
                                                                  {"CST_IPI", "52"},
                                                                  {"TAG_Q", "02"},
                                                                  {"CST_PIS", "01"},
                                                                  {"TAG_S", "02"},
                                                                  {"CST_CONFINS", "01"},
                                                                  {"CRIA_TAG_O", "NAO"}})
    i.Define(c, v);
  return i;
}

TEST(NFeTextoRegistros, ItemRecordsFollowTheTaxSituations) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> muda;
    const char* esperado;  // part of the item's records
    const char* ausente;   // not in them
  } casos[] = {
      {"ICMS 00", {}, "\rN02|0|00|3|425.00|12.00|51.00|\r", "\rO|"},
      {"no ICMS situation", {{"TAG_N", "06"}, {"CST", "40"}}, "\rN06|0|40|\r", "N02"},
      {"ICMS 41", {{"TAG_N", "06"}, {"CST", "41"}}, "\rN06|0|41|\r", "N02"},
      {"ICMS 50", {{"TAG_N", "06"}, {"CST", "50"}}, "\rN06|0|50|\r", "N02"},
      {"ICMS 60", {{"TAG_N", "08"}, {"CST", "60"}}, "\rN08|0|60| | |\r", "N02"},
      {"PIS 01", {}, "\rQ02|01|425.00|1.65|7.01|\rR|7.01|\rR02|425.00|1.65|\r", "Q07"},
      {"PIS 07", {{"TAG_Q", "04"}, {"CST_PIS", "07"}}, "\rQ|\rQ04|07|\rS|", "\rR|"},
      {"PIS 99",
       {{"TAG_Q", "05"}, {"CST_PIS", "99"}},
       "\rQ05|99|7.01|\rQ07|425.00|1.65|\rR|7.01|\rR02|425.00|1.65|\r",
       "Q02"},
      {"PIS 03", {{"TAG_Q", "03"}, {"CST_PIS", "03"}}, "\rQ03|03|10.0000|7.0100|7.01|\r", "Q02"},
      {"COFINS 99",
       {{"TAG_S", "05"}, {"CST_CONFINS", "99"}},
       "\rS05|99|32.30|\rS07|425.00|7.60|\r",
       "S02"},
      {"IPI recovery off", {}, "\rQ|", "\rO"},
      {"IPI taxed",
       {{"CRIA_TAG_O", "SIM"}, {"TAG_O07_O08", "07"}, {"CST_IPI", "50"}},
       "\rO| | | | |999|\rO07|50|0.00|\rO10|0.00|0.00|\r",
       "O08"},
      {"IPI exempt", {{"CRIA_TAG_O", "SIM"}}, "\rO| | | | |999|\rO08|52|\rQ|", "O10"},
      {"guideline price",
       {{"infAdProd", "Pauta Fiscal: Prod.: 1010 Valor Pauta: 45.00."}},
       "H|1|Pauta Fiscal: Prod.: 1010 Valor Pauta: 45.00.|\r",
       "H|1| |"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TLinha i = Item();
    for (const auto& [col, v] : c.muda) i.Define(col, v);
    const std::string s = nfetexto::RegistrosItem(i, 1);
    EXPECT_NE(s.find(c.esperado), std::string::npos) << s;
    EXPECT_EQ(s.find(c.ausente), std::string::npos) << s;
    EXPECT_EQ(s.rfind("H|1|", 0), 0u);
    EXPECT_EQ(s.back(), '\r');
  }
}

TEST(NFeTextoRegistros, ASituationThatIsNoNumberStopsTheWriter) {
  TLinha i = Item();
  i.Define("CST_PIS", "X1");
  EXPECT_THROW(nfetexto::RegistrosItem(i, 1), rtl::EConvertError);
  i = Item();
  i.Define("vPIS", "");
  TLinha falta;
  EXPECT_THROW(nfetexto::RegistrosItem(falta, 1), rtl::Exception);
}

}  // namespace
