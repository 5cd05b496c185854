// The NF-e text export of the standalone invoices, the returns, the cattle purchases and the
// cooperative members' deliveries, from small invoices of each kind.
#include "hostdb/StandInsNFe.h"
#include "tests/edoc/Gabarito.h"
#include "tests/edoc/NFeTextoFixture.h"

namespace {

using testsupport::ScriptedDialogs;

void ConfereChave(const std::string& bloco) {
  const auto p = bloco.find("|NFe");
  ASSERT_NE(p, std::string::npos);
  const std::string chave = bloco.substr(p + 4, 44);
  ASSERT_EQ(chave.size(), 44u);
  EXPECT_EQ(chave[43], hostdb::DigitoChaveAcesso(chave.substr(0, 43))) << chave;
}

// Every record of a block with this tag, in order.
std::vector<std::string> Registros(const std::string& bloco, const std::string& tag) {
  std::vector<std::string> r;
  const std::string procura = "\r" + tag + "|";
  for (auto p = bloco.find(procura); p != std::string::npos; p = bloco.find(procura, p + 1))
    r.push_back(bloco.substr(p + 1, bloco.find('\r', p + 1) - p - 1));
  return r;
}

// The n-th field (from 1) of a record.
std::string Campo(const std::string& registro, int n) {
  std::size_t ini = 0;
  for (int i = 0; i < n; ++i) ini = registro.find('|', ini) + 1;
  return registro.substr(ini, registro.find('|', ini) - ini);
}

class NFeTextoTiposTest : public NFeTextoTest {
 protected:
  // A standalone invoice of customer 95001 with a typed line of 4 kg of product 1010 at 25.00
  // with a line discount, and a line without product; its discount rows add up to `desconto`.
  std::int64_t NotaA(std::int64_t numero, double descontoLinha, double desconto) {
    const std::int64_t chave = 970000 + numero % 1000;
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO,"
        " ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, VALOR_IPI, FRETE,"
        " DESPESAS_ACESSORIAS, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, TIPO_FRETE, ORIGEM,"
        " PLACA_VEICULO, UF_PLACA, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS)"
        " VALUES (:S, 1, :N, 'F', 95001, 95001, 5949, 'NFE', '2', TO_DATE('2026-03-17',"
        " 'YYYY-MM-DD'), TO_DATE('2026-03-17', 'YYYY-MM-DD'), 130, 120, 0, 15, 0, 1, 'CAIXA',"
        " 'F', 'M', 'IA-9 876', 'RS', 'Remessa avulsa', 'Conferir na entrega')",
        {{"S", chave}, {"N", numero}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
        " SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO,"
        " CODIGO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO, DESCONTO_VALOR,"
        " SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS)"
        " VALUES (:I, :S, '1010', 'Picanha em peça', 2, 4, 25, 'CX', 5949, :D, '041', '07',"
        " '07')",
        {{"I", chave * 10 + 1}, {"S", chave}, {"D", descontoLinha}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
        " SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO,"
        " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
        " SITUACAO_TRIBUTARIA_COFINS)"
        " VALUES (:I, :S, NULL, 'Frete de devolução', 1, NULL, 30, 5949, '041', '07', '07')",
        {{"I", chave * 10 + 2}, {"S", chave}});
    if (desconto > 0)
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
          " SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR) VALUES (:S, :S, 'C', :V)",
          {{"S", chave}, {"V", desconto}});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG' WHERE SEQUENCIAL_PRODUTO = 95001");
    return chave;
  }
};

TEST_F(NFeTextoTiposTest, AStandaloneComplementReferencesItsInvoiceAndSumsItsDiscounts) {
  const std::int64_t original = NotaF(1500);
  const std::int64_t nota = NotaA(77, 10, 10);
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET NOTA_COMPLEMENTO = 1"
       " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 95001");
  Exec(
      "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL_REFERENCIA ="
      " (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :O)"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
      {{"O", original}, {"S", nota}});
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string texto = Gera({nota}, "A");
  ASSERT_FALSE(texto.empty());
  EXPECT_EQ(std::filesystem::path(arquivo).filename().string(),
            "NFe_77-77_MSILVA_16032026093000.txt");
  ConfereChave(texto);
  EXPECT_EQ(Copia(nota), texto);
  EXPECT_EQ(Gabarito("nfetexto_A.txt", texto), texto);

  const std::string chaveOriginal =
      Scalar("SELECT NF.CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL NF JOIN ZELTA_MAT.NOTA_SAIDA N"
             " ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL WHERE N.SEQUENCIAL_NOTA_SAIDA = :O",
             {{"O", original}})
          .AsString();
  EXPECT_EQ(Registro(texto, "B13"), "B13|" + chaveOriginal + "|");
  EXPECT_EQ(Campo(Registro(texto, "B"), 16), "2") << "a complement";
  const auto linhas = Registros(texto, "I");
  ASSERT_EQ(linhas.size(), 2u);
  // By weight (the product's weight unit), discount with two decimals.
  EXPECT_EQ(linhas[0],
            "I|1010| |Picanha em peca (2)|02013000| | |5949|KG|4.0000|25.0000|100.00| |KG|"
            "4.0000|25.0000| | |10.00|");
  // No product: the invoice's nature; no discount: a blank.
  EXPECT_EQ(Campo(linhas[1], 1), "CFOP5949");
  EXPECT_EQ(Campo(linhas[1], 8), "UN");
  EXPECT_EQ(Campo(linhas[1], 18), " ");
  EXPECT_EQ(Registros(texto, "H").size(), 2u);
  EXPECT_EQ(Campo(Registro(texto, "W02"), 8), "10.00") << "the invoice's discount rows";
  EXPECT_EQ(Registro(texto, "X18"), "X18|IA9876|RS| |");
  EXPECT_EQ(Registro(texto, "X33"), "(sem X33)");
  EXPECT_EQ(Registro(texto, "Y02"), "Y02|||||");
  const std::string z = Registro(texto, "Z");
  EXPECT_NE(z.find("Vlr frete: "), std::string::npos) << z;
  EXPECT_NE(z.find("15,00. Remessa avulsa. Conferir na entrega. Nota Complementar referente a:"
                   " Nota fiscal Nro. 1500 emitida em: 16/03/2026|"),
            std::string::npos)
      << z;
}

TEST_F(NFeTextoTiposTest, AStandaloneInvoiceWithoutDiscountsLeavesThemBlankOrZero) {
  const std::int64_t nota = NotaA(78, 0, 0);
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string texto = Gera({nota}, "A");
  const auto linhas = Registros(texto, "I");
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(Campo(linhas[0], 18), " ");
  EXPECT_EQ(Campo(Registro(texto, "W02"), 8), "0.00");
  EXPECT_EQ(Campo(Registro(texto, "B"), 16), "1");
  EXPECT_EQ(Registro(texto, "B13"), "(sem B13)");
  EXPECT_EQ(Registro(texto, "B14"), "(sem B14)");
}

}  // namespace
