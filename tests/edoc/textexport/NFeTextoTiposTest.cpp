// The NF-e text export of the standalone invoices, the returns, the cattle purchases and the
// cooperative members' deliveries, from small invoices of each kind.
#include "hostdb/StandIns.h"
#include "tests/edoc/Gabarito.h"
#include "tests/edoc/textexport/NFeTextoFixture.h"

namespace {

using testsupport::ScriptedDialogs;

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

  // A cattle purchase from farmer 95003 of property 95001, settled (settlement 95001 of order
  // 95001) with two payment forms; its producer notes are numbered `notasProdutor` and the
  // cattle line belongs to the first; one description line; ICMS of origin 50.
  std::int64_t NotaFE(std::int64_t numero, const std::vector<int>& notasProdutor) {
    const std::int64_t chave = 980000 + numero % 1000;
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, ENDERECO,"
        " NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, RG_INSCRICAO) VALUES (95003,"
        " 'João Pecuária', 'F', '12345678909', 'Linha São José', NULL, 'Interior', 'LAJEADO',"
        " 'RS', '95900950', '(51) 9999-8888', '0961234563')");
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE)"
        " VALUES (95003, 'João Pecuária', 95003)");
    Exec(
        "INSERT INTO ZELTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, POSSUI_CNPJ,"
        " DESTACA_FUNRURAL) VALUES (95003, 95003, 0, 1)");
    Exec(
        "INSERT INTO ZELTA_PEC.PARAMETROS (CODIGO_EMPRESA, DESCRICAO_FUNRURAL,"
        " FUNRURAL_PESSOA_FISICA) VALUES (1, ' FUNRURAL ', 1.5)");
    Exec(
        "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, NUMERO,"
        " BAIRRO, CEP, INSCRICAO_PRODUTOR) VALUES (95001, 'Fazenda Boa Vista', 'Estrada do Gado',"
        " '7', 'Linha Alta', '95900950', '096/7654327')");
    Exec(
        "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, DATA,"
        " ID_PROPRIEDADE_RURAL) VALUES (95001, 1, TO_DATE('2026-03-10', 'YYYY-MM-DD'), 95001)");
    Exec("INSERT INTO ZELTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (95001, 95001)");
    Exec(
        "INSERT INTO ZELTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO,"
        " SEQUENCIAL_NOTA_ENTRADA, TIPO) VALUES (95001, 95001, :S, 'P')",
        {{"S", chave}});
    Exec(
        "INSERT INTO ZELTA_PEC.ACERTO_VALOR (ID_ACERTO, VALOR_FUNRURAL, VALOR_ADIANTAMENTO,"
        " ICMS_ORIGEM) VALUES (95001, 45.6, 1000, 50)");
    for (int n = 1; n <= 2; ++n)
      Exec(
          "INSERT INTO ZELTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO,"
          " DIAS, VALOR, DATA_VENCIMENTO) VALUES (:I, 95001, :D, 1520, TO_DATE('2026-03-16',"
          " 'YYYY-MM-DD') + :D)",
          {{"I", 95000 + n}, {"D", 15 * n}});
    Exec(
        "INSERT INTO ZELTA_PEC.RECEPCAO_GADO (ID_RECEPCAO_GADO, ID_ORDEM_COMPRA_GADO,"
        " SEQUENCIAL_TRANSPORTADORA) VALUES (95001, 95001, 95002)");
    Exec(
        "INSERT INTO ZELTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO,"
        " PLACA_CAMINHAO, UF_PLACA, PESO_LIQUIDO, PESO_BRUTO) VALUES (95001, 95001, 'IXY-4321',"
        " 'RS', 5400, 5480)");
    for (std::size_t i = 0; i < notasProdutor.size(); ++i)
      Exec(
          "INSERT INTO ZELTA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO,"
          " NUMERO_NOTA, ID_PROPRIEDADE_RURAL, DATA_EMISSAO, VALOR_TOTAL, ALIQUOTA_ICMS)"
          " VALUES (:I, 95001, :N, 95001, TO_DATE('2026-03-10', 'YYYY-MM-DD') + :D, 1520, 12)",
          {{"I", 95001 + static_cast<int>(i)}, {"N", notasProdutor[i]},
           {"D", static_cast<int>(i)}});
    Exec(
        "INSERT INTO ZELTA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO,"
        " ID_CLASSIFICACAO_FISCAL) VALUES (95001, 'BOVINOS', 95001)");
    Exec(
        "INSERT INTO ZELTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ID_GRUPO_ESPECIE)"
        " VALUES (95001, 'Boi gordo', 95001)");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR, TOTAL_PRODUTOS,"
        " VALOR_TOTAL, DESCONTOS, TIPO_FRETE, ID_PROPRIEDADE_RURAL, OBSERVACOES_ADICIONAIS)"
        " VALUES (:S, 1, :N, '1', TO_DATE('2026-03-16', 'YYYY-MM-DD'),"
        " TO_DATE('2026-03-16', 'YYYY-MM-DD'), 95003, 3040, 3040, 0, 'C', 95001,"
        " 'Gado para abate')",
        {{"S", chave}, {"N", numero}});
    Exec(
        "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
        " ALIQUOTA, IMPOSTO_CREDITADO) VALUES (:S, :S, 1, 1, 1101, 0, 0, 0)",
        {{"S", chave}});
    Exec(
        "INSERT INTO ZELTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
        " ID_ESPECIE_GADO, ID_NOTA_PRODUTOR, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"
        " SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS)"
        " VALUES (:S, :S, 95001, 95001, 2, 1500, 3000, '041', '07', '07')",
        {{"S", chave}});
    Exec(
        "INSERT INTO ZELTA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA,"
        " SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, UNIDADE, QUANTIDADE, PESO, VALOR_UNITARIO,"
        " VALOR_TOTAL_ITEM, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
        " SITUACAO_TRIBUTARIA_COFINS) VALUES (:S, :S, 'Brincos de rastreio', 'KG', 0, 2, 20, 40,"
        " '041', '07', '07')",
        {{"S", chave}});
    return chave;
  }

  // A customer's return of invoice `devolvida` entered as inbound note, carried by 95002, with
  // one returned item of 5 kg.
  std::int64_t NotaDS(std::int64_t numero, std::int64_t devolvida) {
    const std::int64_t chave = 990000 + numero % 1000;
    Exec("UPDATE ZELTA_VEN.TRANSPORTADORA SET ID_ENTIDADE = 95001"
         " WHERE SEQUENCIAL_TRANSPORTADORA = 95002");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_CLIENTE, TOTAL_PRODUTOS,"
        " VALOR_TOTAL, ESPECIE_VOLUMES, OBSERVACOES_ADICIONAIS)"
        " VALUES (:S, 1, :N, '1', TO_DATE('2026-03-18', 'YYYY-MM-DD'),"
        " TO_DATE('2026-03-18', 'YYYY-MM-DD'), 95001, 212.5, 212.5, 'CAIXA', ' Avaria no"
        " transporte ')",
        {{"S", chave}, {"N", numero}});
    Exec(
        "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
        " ALIQUOTA, IMPOSTO_CREDITADO) VALUES (:S, :S, 1, 1, 1202, 212.5, 12, 25.5)",
        {{"S", chave}});
    Exec(
        "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE) VALUES (:S, :S, 95001, 95002,"
        " 'F')",
        {{"S", chave}});
    Exec(
        "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA,"
        " ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA) VALUES (:S, :S, :D)",
        {{"S", chave}, {"D", devolvida}});
    Exec(
        "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM,"
        " ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO,"
        " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
        " SITUACAO_TRIBUTARIA_COFINS) VALUES (:S, :S, 95001, 1, 5, 42.5, 1202, '090', '07',"
        " '07')",
        {{"S", chave}});
    return chave;
  }

  // A return to supplier 95001 of inbound note `entrada`, with one livestock and one material
  // line.
  std::int64_t NotaDE(std::int64_t numero, std::int64_t entrada) {
    const std::int64_t chave = 975000 + numero % 1000;
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, ESPECIE, SERIE,"
        " DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, VALOR_IPI, FRETE,"
        " DESPESAS_ACESSORIAS, DESCONTO_VALOR)"
        " VALUES (:S, 1, :N, 'F', 95001, 5202, 'NFE', '1', TO_DATE('2026-03-19', 'YYYY-MM-DD'),"
        " TO_DATE('2026-03-19', 'YYYY-MM-DD'), 60, 60, 0, 0, 0, 0)",
        {{"S", chave}, {"N", numero}});
    Exec(
        "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
        " ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:S, :S, 1, 2, 5202, 0, 0, 0)",
        {{"S", chave}});
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA,"
        " CODIGO_FORNECEDOR, TIPO_FRETE, CODIGO_NATUREZA_OPERACAO, QUANTIDADE_VOLUME,"
        " ESPECIE_VOLUME, PLACA_VEICULO, UF_PLACA) VALUES (:S, :S, 95001, 'C', 5202, 3, 'CX',"
        " 'IBC-1010', 'SP')",
        {{"S", chave}});
    Exec(
        "INSERT INTO ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO,"
        " SEQUENCIAL_NOTA_ENTRADA) VALUES (:S, :E)",
        {{"S", chave}, {"E", entrada}});
    Exec(
        "INSERT INTO ZELTA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO,"
        " SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, UNIDADE, QUANTIDADE,"
        " VALOR_UNITARIO, VALOR_TOTAL, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
        " SITUACAO_TRIBUTARIA_COFINS) VALUES (:S, :S, :E, 'Couro verde', 'UN', 1, 24, 24, '041',"
        " '07', '07')",
        {{"S", chave}, {"E", entrada}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO,"
        " SEQUENCIAL_NOTA_DEVOLUCAO, CODIGO_MATERIAL, CODIGO_UNIDADE_DIGITADA, QUANTIDADE,"
        " VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS,"
        " SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS) VALUES (:S, :S, 95001, 'CX', 3,"
        " 12, 5202, '041', '07', '07')",
        {{"S", chave}});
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

TEST_F(NFeTextoTiposTest, ACattlePurchaseWritesItsProducerNotesSettlementAndAccessoryCost) {
  const std::int64_t nota = NotaFE(4410, {15, 16});
  Exec("UPDATE ZELTA_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 95001 WHERE CODIGO_EMPRESA = 1");
  for (int n : {1101, 1102})
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
        " CODIGO_NATUREZA_OPERACAO, OBSERVACAO) VALUES (:I, 95001, :N, :O)",
        {{"I", 95000 + n % 10}, {"N", n}, {"O", "Diferimento do ICMS " + std::to_string(n)}});
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string texto = Gera({nota}, "FE");
  ASSERT_FALSE(texto.empty());
  EXPECT_EQ(std::filesystem::path(arquivo).filename().string(),
            "NFe_4410-4410_MSILVA_16032026093000.txt");
  ConfereChave(texto);
  EXPECT_EQ(Copia(nota, false), texto);
  EXPECT_EQ(Gabarito("nfetexto_FE.txt", texto), texto);
  // Cattle line, description line and the ICMS of origin after them, numbered on.
  const auto h = Registros(texto, "H");
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[2], "H|3| |");
  const auto i = Registros(texto, "I");
  EXPECT_EQ(Campo(i[0], 1), "95001");
  EXPECT_EQ(Campo(i[0], 8), "CB") << "a cattle line without unit";
  EXPECT_EQ(Campo(i[1], 9), "2.0000") << "the weight when there is no quantity";
  EXPECT_EQ(i[2],
            "I|CFOP1101| |DESPESAS ACESSORIAS-ADICIONAL DE CUSTO| | | |1101|UN|1.0000|50.0000|"
            "50.00| |UN|1.0000|50.0000| | | |");
  EXPECT_NE(texto.find("\rN02|0|00|3|50.00|12.00|6.00|\r"), std::string::npos);
  EXPECT_EQ(Registro(texto, "X18"), "X18|IXY4321|RS| |") << "the first weighed truck";
  EXPECT_EQ(Registro(texto, "X04"), "X04|33444555000172|") << "the receptions' carrier";
  EXPECT_EQ(Campo(Registro(texto, "B"), 4), "1") << "payment forms with days";
  const std::string z = Registro(texto, "Z");
  EXPECT_NE(z.find("FUNRURAL 1,50% : 45,60. Adiantamento: 1.000,00. NFP n. 15 e 16 de 11/03/2026;"
                   " Gado para abate. "),
            std::string::npos)
      << z;
  EXPECT_NE(z.find("Gado para abate. Diferimento do ICMS 1101;  Total NFP.: 1.520,00;"),
            std::string::npos)
      << "the livestock group's rule of the note's nature, then the producer notes' total";
  EXPECT_NE(z.find("Total NFP.: 1.520,00; Desdobramento da(s) NPR(s).: Vlr.: 1.520,00 Venc.:"
                   " 31/03/2026; Vlr.: 1.520,00 Venc.: 15/04/2026;|"),
            std::string::npos)
      << z;
}

TEST_F(NFeTextoTiposTest, ThreeProducerNotesAreWrittenAsARange) {
  const std::int64_t nota = NotaFE(4411, {17, 15, 16});
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string z = Registro(Gera({nota}, "FE"), "Z");
  EXPECT_NE(z.find("NFP n. 15 a 17 de 12/03/2026; "), std::string::npos) << z;
}

TEST_F(NFeTextoTiposTest, ACustomerReturnReferencesTheReturnedInvoicesUnderItsHeading) {
  const std::int64_t devolvida = NotaF(1600);
  const std::int64_t nota = NotaDS(88, devolvida);
  Exec("INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('ZS', 'Teste', 95001)");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET UF = 'ZS' WHERE CODIGO_CLIENTE = 95001");
  Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 95001 WHERE SEQUENCIAL_PRODUTO = 95001");
  for (int n = 1; n <= 2; ++n)
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO) VALUES (:I, 95001, 95001, :D,"
        " 'Retorno com ICMS diferido')",
        {{"I", 95000 + n}, {"D", n == 1 ? 95001 : 95002}});
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string texto = Gera({nota}, "DS");
  ASSERT_FALSE(texto.empty());
  ConfereChave(texto);
  EXPECT_EQ(Copia(nota, false), texto);
  EXPECT_EQ(Gabarito("nfetexto_DS.txt", texto), texto);
  EXPECT_EQ(Campo(Registro(texto, "B"), 10), "0") << "an entry";
  EXPECT_EQ(Registro(texto, "B13").substr(0, 8), "B13|4326");
  // The heading follows the note's own text and runs straight into the reference's
  // observation, which opens with a blank.
  EXPECT_NE(Registro(texto, "Z").find("|Avaria no transporteRetorno com ICMS diferido Entrada devolucao referente a:"
                                      " Nota fiscal Nro. 1600 emitida em: 16/03/2026|"),
            std::string::npos)
      << Registro(texto, "Z");
  const auto i = Registros(texto, "I");
  ASSERT_EQ(i.size(), 1u);
  EXPECT_EQ(i[0], "I|1010| |PICANHA| | | |1202|KG|5.0000|42.5000|212.50| |KG|5.0000|42.5000| | | |");
  EXPECT_EQ(Registro(texto, "X04"), "X04|33444555000172|");
  EXPECT_EQ(Registro(texto, "X18"), "X18| | | |");
}

TEST_F(NFeTextoTiposTest, AReturnToTheSupplierNumbersItsLivestockAndMaterialLinesOn) {
  const std::int64_t entrada = NotaES(321);
  const std::int64_t nota = NotaDE(91, entrada);
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string texto = Gera({nota}, "DE");
  ASSERT_FALSE(texto.empty());
  ConfereChave(texto);
  EXPECT_EQ(Copia(nota), texto);
  EXPECT_EQ(Gabarito("nfetexto_DE.txt", texto), texto);
  const auto h = Registros(texto, "H");
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0], "H|1| |");
  EXPECT_EQ(h[1], "H|2| |") << "the material line goes on from the livestock line";
  const auto i = Registros(texto, "I");
  EXPECT_EQ(Campo(i[0], 1), "CFOP5202");
  EXPECT_EQ(Campo(i[1], 1), "95001");
  EXPECT_EQ(Campo(i[1], 11), "36.00");
  // The supplier's paper note: B14 with the company's CNPJ.
  EXPECT_EQ(Registro(texto, "B14"), "B14|35|2603|87412356000110|01|1|321|");
  EXPECT_EQ(Registro(texto, "E02"), "E02|11222333000181|");
  EXPECT_EQ(Registro(texto, "X18"), "X18|IBC1010|SP| |");
  EXPECT_EQ(Registro(texto, "X26"), "X26|3|CX| | | | |");
  EXPECT_EQ(Registro(texto, "Z"), "Z||. .|") << "no observations";

  // A livestock property named on the return gives the recipient's address, whatever the
  // company's activity says when it says nothing.
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = NULL WHERE CODIGO_EMPRESA = 1");
  Exec(
      "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, NUMERO,"
      " BAIRRO, CEP, INSCRICAO_PRODUTOR) VALUES (95003, 'Fazenda Retiro', 'Estrada do Retiro',"
      " '12', 'Retiro', '95900950', '096/1112220')");
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 95003"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"S", nota}});
  ScriptedDialogs d2;
  d2.Answer(vcl::mrOk);
  const std::string comPropriedade = Gera({nota}, "DE");
  EXPECT_EQ(Registro(comPropriedade, "E05"),
            "E05|Estrada do Retiro|12| |Retiro|4311403|Lajeado|RS|95900950|1058|BRASIL|1122223333|");
  EXPECT_EQ(Campo(Registro(comPropriedade, "E"), 2), "0961112220");
}

TEST_F(NFeTextoTiposTest, ACooperativeDeliveryWritesItsMilksPerTaxationRowAsLitres) {
  const std::int64_t nota = NotaES(555);
  Exec("DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S", {{"S", nota}});
  Exec(
      "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, BAIRRO,"
      " CEP, FONE, CNPJ, INSCRICAO_PRODUTOR) VALUES (95002, 'Sítio do Leite', 'Linha Harmonia',"
      " 'Harmonia', '95900950', '(51) 3700-1234', '55666777000191', '096-0001112')");
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 95002, PLACA_VEICULO = 'AAA1111'"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
       {{"S", nota}});
  for (int n : {1101, 1102})
    Exec(
        "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA,"
        " SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,"
        " CODIGO_NATUREZA_OPERACAO) VALUES (:I, :S, 1, 1, :N)",
        {{"I", nota * 10 + n % 10}, {"S", nota}, {"N", n}});
  Exec("INSERT INTO ZELTA_COOP.LEITE (ID_LEITE, DESCRICAO_FATURAMENTO, PRECO, IMPRIME_NOTA)"
       " VALUES (95001, 'LEITE CRU REFRIGERADO', 2.1, 1)");
  Exec("INSERT INTO ZELTA_COOP.LEITE (ID_LEITE, DESCRICAO_FATURAMENTO, PRECO, IMPRIME_NOTA)"
       " VALUES (95002, 'LEITE DESCARTE', 0.5, 0)");
  Exec("INSERT INTO ZELTA_COOP.RECEBIMENTO_LEITE (ID_RECEBIMENTO_LEITE, SEQUENCIAL_NOTA_ENTRADA)"
       " VALUES (95001, :S)",
       {{"S", nota}});
  Exec(
      "INSERT INTO ZELTA_COOP.ITEM_RECEBIMENTO (ID_ITEM_RECEBIMENTO, ID_RECEBIMENTO_LEITE,"
      " ID_LEITE, QUANTIDADE_CONVERTIDA) VALUES (95001, 95001, 95001, 100.4)");
  Exec(
      "INSERT INTO ZELTA_COOP.ITEM_RECEBIMENTO (ID_ITEM_RECEBIMENTO, ID_RECEBIMENTO_LEITE,"
      " ID_LEITE, QUANTIDADE_CONVERTIDA) VALUES (95002, 95001, 95002, 30)");
  Exec(
      "INSERT INTO ZELTA_COOP.ITEM_RECEBIMENTO_COMPOSICAO (ID_ITEM_RECEBIMENTO_COMPOSICAO,"
      " ID_RECEBIMENTO_LEITE, ID_LEITE, QUANTIDADE) VALUES (95001, 95001, 95001, 50.2)");
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string texto = Gera({nota}, "EC");
  ASSERT_FALSE(texto.empty());
  ConfereChave(texto);
  EXPECT_EQ(Copia(nota, false), texto);
  EXPECT_EQ(Gabarito("nfetexto_EC.txt", texto), texto);
  const auto i = Registros(texto, "I");
  ASSERT_EQ(i.size(), 2u) << "one line per taxation row, the discarded milk left out";
  EXPECT_EQ(i[0],
            "I|95001| |LEITE CRU REFRIGERADO| | | |1101|LT|150.6000|2.1000|317.10| |LT|"
            "150.6000|2.1000| | | |");
  EXPECT_EQ(Campo(i[1], 7), "1102");
  EXPECT_EQ(Registros(texto, "N06").size(), 2u);
  EXPECT_EQ(Registro(texto, "E02"), "E02|55666777000191|") << "the property's CNPJ";
  EXPECT_EQ(Campo(Registro(texto, "E"), 2), "0960001112");
  EXPECT_EQ(Registro(texto, "X18"), "X18| | | |");
}

TEST_F(NFeTextoTiposTest, TheInboundListExportsItsNoteOnlyWhenItsCategoryPrintsNotes) {
  const std::int64_t nota = NotaES(640);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA = 0"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 95001");
  {
    ScriptedDialogs d;
    d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "deve ser marcada.");
    EXPECT_FALSE(GeraNFeNotaEntrada(nullptr, nota));
    EXPECT_EQ(d.Texts()[0],
              "Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de"
              " Categoria de nota de entrada, codigo 95001, deve ser marcada.");
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
  }
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 95001");
  {
    ScriptedDialogs d;
    d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "gerado com sucesso!");
    EXPECT_TRUE(GeraNFeNotaEntrada(nullptr, nota));
    EXPECT_FALSE(Copia(nota, false).empty());
  }
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
  ScriptedDialogs d;
  EXPECT_FALSE(GeraNFeNotaEntrada(nullptr, nota)) << "a company without NF-e prints otherwise";
  EXPECT_TRUE(d.Texts().empty());
}

TEST_F(NFeTextoTiposTest, AStandaloneInvoiceGivingBackACattlePurchaseReferencesItsNote) {
  const std::int64_t compra = NotaFE(4412, {15});
  const std::int64_t nota = NotaA(79, 0, 0);
  Exec("UPDATE ZELTA_PEC.ACERTO_VALOR SET SEQ_NOTA_SAIDA_DEVOLUCAO = :S WHERE ID_ACERTO = 95001",
       {{"S", nota}});
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  const std::string texto = Gera({nota}, "A");
  EXPECT_EQ(Registro(texto, "B14"), "B14|43|2603|87412356000110|01|1|4412|") << compra;
  EXPECT_NE(Registro(texto, "Z").find("entrega. Saida devolucao referente a: Nota fiscal Nro. 4412"
                                      " emitida em: 16/03/2026|"),
            std::string::npos)
      << Registro(texto, "Z");
}

}  // namespace
