// Every form's grid: no text falls off its page, and no two always-printed
// texts share paper on a line, but for those the forms are known to have;
// with short free texts and with descriptions of 45 characters.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "printouts/saida/Layouts.h"

namespace {

using namespace impressao;

std::vector<std::string> Problemas(const TLayout& l, const std::map<std::string, int>& textos) {
  std::vector<TCampo> fixos;
  for (auto parte : {l.Cabecalho, l.Primeira, l.Rodape})
    fixos.insert(fixos.end(), parte.begin(), parte.end());
  std::vector<std::string> todos = VerificaGrade(fixos, l.Linhas, l.Colunas, 0, l.Pitch, textos);
  auto soma = [&](std::span<const TCampo> campos, int linha) {
    for (auto& p : VerificaGrade(campos, l.Linhas, l.Colunas, linha, l.Pitch, textos))
      todos.push_back(p);
  };
  // Sheets that continue carry their own marks over the same header.
  std::vector<TCampo> continua(l.Cabecalho.begin(), l.Cabecalho.end());
  continua.insert(continua.end(), l.Seguinte.begin(), l.Seguinte.end());
  continua.insert(continua.end(), l.Area.Continua.begin(), l.Area.Continua.end());
  if (!l.Area.Continua.empty()) soma(continua, 0);
  int primeira = l.Area.LinhaAntes + 1;
  soma(l.RegrasItens.Produto, primeira);
  soma(l.RegrasItens.Texto, primeira);
  return todos;
}

// What the forms have by design, each as its grid places it.
const std::set<std::string> kConhecidos = {
    // Lurvane's newer item line: the weight ends where the unit value begins
    // and the IPI rate where the IPI value begins.
    "Lurvane (novo): sobreposto 19:96 VALOR_UNITARIO a 19:89 PESO_LIQUIDO",
    "Lurvane (novo): sobreposto 19:129 VALOR_IPI a 19:127 ALIQUOTA_IPI",
    // Runegat: the client's name may run to 94 compressed characters over the
    // document box, the district to 23 over the postal code; the item line's
    // nature of operation is given 25 characters though its code takes four;
    // the quantity's box touches the unit value's; two asterisk runs meet.
    "Runegat: sobreposto 14:53 DOCUMENTO_E a 14:2 NOME_CLIENTE",
    "Runegat: sobreposto 16:62 CEP_CLIENTE a 16:49 BAIRRO_CLIENTE",
    "Runegat: sobreposto 25:36 CODIGO_CLASSIFICACAO a 25:31 CODIGO_NATUREZA_OPERACAO",
    "Runegat: sobreposto 25:40 CODIGO_SITUACAO_TRIBUTARIA a 25:31 CODIGO_NATUREZA_OPERACAO",
    "Runegat: sobreposto 25:44 CODIGO_UNIDADE_MEDIDA a 25:31 CODIGO_NATUREZA_OPERACAO",
    "Runegat: sobreposto 25:45 QUANTIDADE_RUNEGAT a 25:31 CODIGO_NATUREZA_OPERACAO",
    "Runegat: sobreposto 25:55 VALOR_UNITARIO a 25:45 QUANTIDADE_RUNEGAT",
    "Runegat: sobreposto 54:63 ** a 54:44 ********************",
    // On the 20-pitch forms a full 40-character nature of operation in
    // condensed print runs on paper into the operation code after it.
    "Marvex (unidade química): sobreposto 9:50 CFOP a 9:5 DESCRICAO_NATUREZA_OPERACAO",
    "Varnel: sobreposto 14:48 CODIGO_NATUREZA_OPERACAO a 14:5 DESCRICAO_NATUREZA_OPERACAO",
};

// Descriptions of 45 characters, each as its field cuts it; Runegat's item text is the
// first 20 of them, " - " and the pieces in KG ("012").
const std::map<std::string, int> kDescricoesLongas = {{"DESCRICAO", 45},
                                                      {"DESCRICAO_NATUREZA_OPERACAO", 45},
                                                      {"DESCRICAO_LACRE", 45},
                                                      {"DESCRICAO_RUNEGAT", 26}};

TEST(Grade, NoTextOffThePageAndNoUnknownOverlap) {
  struct Caso {
    const char* nome;
    const std::map<std::string, int>* textos;
    // Known on top of kConhecidos in this case.
    std::set<std::string> conhecidos;
  };
  const std::map<std::string, int> curtos;
  const Caso casos[] = {
      {"textos curtos", &curtos, {}},
      // These forms print the nature of operation whole: a long one runs on paper
      // under the operation code after it.
      {"descrições de 45 caracteres",
       &kDescricoesLongas,
       {"Dolmars (serviço): sobreposto 13:42 CODIGO_NATUREZA_OPERACAO a 13:2 "
        "DESCRICAO_NATUREZA_OPERACAO",
        "Quistal: sobreposto 7:34 CODIGO_NATUREZA_OPERACAO a 7:2 DESCRICAO_NATUREZA_OPERACAO"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> achados;
    for (const TLayout* l : TodosLayouts())
      for (const std::string& p : Problemas(*l, *c.textos)) {
        std::string linha = std::string(l->Nome) + ": " + p;
        if (!kConhecidos.count(linha) && !c.conhecidos.count(linha)) achados.push_back(linha);
      }
    EXPECT_TRUE(achados.empty()) << ::testing::PrintToString(achados);
  }
}

}  // namespace
