// The window for NF-e 2.00 and CT-e 1.04 mapping its items when the first category is applied:
// one row per CT-e value component with its own parameter, the IPI key padded to three digits,
// and a refused target code stopping the mapping at its row.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/inbound/import/PrimeiraGeracaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using primeirageracao::TCTe104;
using primeirageracao::TItem;
using primeirageracao::TNFe200;

class PrimeiraGeracaoMapeamento : public PrimeiraGeracaoTest {
 public:
  PrimeiraGeracaoMapeamento() {
    for (const char* codigo : {"000", "001", "002"})
      Exec("INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO,"
           " OPERACAO, CODIGO_TIPO_TRIBUTACAO) SELECT :C, 'ENTRADA ' || :C, 'E', 1 FROM DUAL"
           " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI"
           " WHERE CODIGO_SITUACAO_IPI = :C)",
           {{"C", codigo}});
  }
  void DeParaIpi(std::int64_t categoria, const std::string& de, const std::string& para) {
    DePara("ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI",
           "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA", categoria, de, para);
  }
  // The rows as "field|field|...", by description.
  static std::vector<std::string> Linhas(TJanela& j, std::initializer_list<const char*> campos) {
    std::vector<std::string> r;
    data::TMemoryTable& t = *j.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      std::string l;
      for (const char* c : campos) l += (l.empty() ? "" : "|") + t.FieldByName(c)->AsString();
      r.push_back(l);
    }
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_F(PrimeiraGeracaoMapeamento, EachCTeComponentIsARowWithItsOwnParameter) {
  Exec("INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
       " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS,"
       " ALIQUOTA_COFINS) VALUES (69801, :C, 'FRETE PESO', 69201, 'UN', '000', 12, '000', 0,"
       " '50', 1.65, 7.6)",
       {{"C", kFrete}});
  DeParaIpi(kFrete, "053", "000");
  TCTe104 cte;
  cte.componentes = {{"frete peso", "80.00"}, {"PEDAGIO", "20.00"}};
  Abre(cte, [&](TJanela& j) {
    Preenche(j, kFrete);
    EXPECT_EQ(Linhas(j, {"ProdutoDescricao", "ProdutoValor", "ProdutoQtde", "ProdutoPara",
                         "CfopPara", "IcmsPara", "IpiDe", "IpiPara", "CofinsPara",
                         "AliquotaPis", "AliquotaCofins", "UnidadeMedida"}),
              (std::vector<std::string>{"PEDAGIO|20|1||1352|000|053|000||0|0|",
                                        "frete peso|80|1|69201|1352|000||000|50|1,65|7,6|UN"}));
    testsupport::Screenshot(j, "importacao_xml_primeira_geracao_cte_componentes");
  });
}

TEST_F(PrimeiraGeracaoMapeamento, TheIpiCodeIsLookedUpInThreeDigits) {
  DeParaIpi(kCategoria, "099", "001");
  DeParaIpi(kCategoria, "051", "002");
  DeParaIpi(kCategoria, "000", "000");
  TNFe200 nfe;
  nfe.itens.assign(3, TItem{});
  nfe.itens[0].cProd = "A";
  nfe.itens[0].ipi = "<IPINT><CST>99</CST></IPINT>";
  nfe.itens[1].cProd = "B";
  nfe.itens[1].ipi = "<IPITrib><CST>5.1</CST><vBC>25.00</vBC><pIPI>5.00</pIPI><vIPI>1.25</vIPI>"
                     "</IPITrib>";
  nfe.itens[2].cProd = "C";
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    EXPECT_EQ(Linhas(j, {"ProdutoDe", "CfopPara", "IpiDe", "IpiPara", "AliquotaIPI", "ValorIPI"}),
              (std::vector<std::string>{"A|1102|99|001|0|", "B|1102|5.1|002|5|1,25", "C|1102||000|0|"}));
    testsupport::Screenshot(j, "importacao_xml_primeira_geracao_nfe_itens");
  });
}

TEST_F(PrimeiraGeracaoMapeamento, ARefusedTargetCodeStopsAtItsRowKeepingTheEarlierOnes) {
  DeParaIpi(kCategoria, "099", "999");
  TNFe200 nfe;
  nfe.itens.assign(3, TItem{});
  nfe.itens[0].cProd = "A";
  nfe.itens[1].cProd = "B";
  nfe.itens[1].ipi = "<IPINT><CST>99</CST></IPINT>";
  nfe.itens[2].cProd = "C";
  Abre(nfe, [&](TJanela& j) {
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "IPI inválido.");
    Preenche(j);
    data::TMemoryTable& t = *j.RxMemoryData;
    if (t.Editing()) t.Cancel();
    std::vector<std::string> produtos;
    for (t.First(); !t.Eof(); t.Next()) produtos.push_back(t.FieldByName("ProdutoDe")->AsString());
    EXPECT_EQ(produtos, std::vector<std::string>{"A"});
    // The category is not applied twice.
    EXPECT_EQ(j.old_Categoria, kCategoria);
  });
}

}  // namespace
