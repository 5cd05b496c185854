#pragma once
// A company of the test's own ready for the NF-e text export (its postal-code city, the
// export's settings, a temporary folder for the file) on a database without the demo, and
// builders of small invoices of each kind with one or two items; or the demo's own company
// that hands its NF-e to an outside emitter.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "edoc/textexport/U_ExportaNFeTexto.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "hostdb/StandIns.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

// The 44 digits after "NFe" in record A pass the published mod-11 check digit.
inline void ConfereChave(const std::string& bloco) {
  const auto p = bloco.find("|NFe");
  ASSERT_NE(p, std::string::npos);
  const std::string chave = bloco.substr(p + 4, 44);
  ASSERT_EQ(chave.size(), 44u);
  EXPECT_EQ(chave[43], hostdb::DigitoChaveAcesso(chave.substr(0, 43))) << chave;
}

// Every record of a block with this tag, in order.
inline std::vector<std::string> Registros(const std::string& bloco, const std::string& tag) {
  std::vector<std::string> r;
  const std::string procura = "\r" + tag + "|";
  for (auto p = bloco.find(procura); p != std::string::npos; p = bloco.find(procura, p + 1))
    r.push_back(bloco.substr(p + 1, bloco.find('\r', p + 1) - p - 1));
  return r;
}

// The n-th field (from 1) of a record.
inline std::string Campo(const std::string& registro, int n) {
  std::size_t ini = 0;
  for (int i = 0; i < n; ++i) ini = registro.find('|', ini) + 1;
  return registro.substr(ini, registro.find('|', ini) - ini);
}

class NFeTextoTest : public testsupport::HostDatabaseTest {
 protected:
  explicit NFeTextoTest(const std::string& usuario = "MSILVA", int empresa = 1, bool demo = false)
      : HostDatabaseTest(testsupport::HostDatabase::Options{demo, usuario, empresa}) {
    SetDatabase1(&db());
    pasta = std::filesystem::temp_directory_path() /
            ("nfetexto-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(pasta);
    antigoLancador_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return true;
    });
    if (!demo) Base();
  }
  ~NFeTextoTest() override {
    SetLancaPrograma(antigoLancador_);
    std::filesystem::remove_all(pasta);
    SetDatabase1(nullptr);
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }

  // Cities, the company's address and the export's settings.
  void Base() {
    Exec(
        "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"
        " VALUES (95001, 95001, 'LAJEADO', 'RS', 4311403)");
    Exec(
        "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"
        " VALUES (95002, 95002, 'SÃO PAULO', 'SP', 3550308)");
    Exec(
        "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('95900950', 'X',"
        " 95001)");
    Exec(
        "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('01001950', 'Y',"
        " 95002)");
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ,"
        " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, CODIGO_PAIS,"
        " RAMO_ATIVIDADE) VALUES (1, 'Frigorífico Vale do Taquari Ltda',"
        " 'Frigorífico Vale do Taquari', '87412356000110', '0960012346', 'Rua da Várzea', '100',"
        " 'Centro', 'lajeado', 'RS', '95900950', '(51) 3714-5000', 1058, 'FRIG')");
    Exec(
        "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, TIPO_NOME_CLIENTE, UTILIZA_NFE,"
        " PASTA_DESTINO_NFE, TIPO_EMISSOR, IDENTIFICACAO_AMBIENTE_NFE, IMPRIME_DANFE_CONFERENCIA,"
        " VERSAO_XML_NFE, VERSAO_PROCESSO_EMISSAO_NFE, IP_NFE, PORTA_NFE, EXIBE_PESO_NFE_SAIDA,"
        " EXIBE_VALOR_FRETE_NFE, CASA_DECIMAL_PESO_NFE) VALUES (1, 'R', 1, :P, 2, 2, 0, '4.00',"
        " 'ZELTA 1.0', ' 10.0.0.7 ', '8080', 1, 1, 3)",
        {{"P", pasta.string()}});
    Exec(
        "INSERT INTO ZELTA.CONFIG_ZELTA (FORMA_FATURAMENTO, FATURAMENTO_MANUAL, CODIGO_PAIS_EMPRESA,"
        " MOEDA_NACIONAL, VALIDAR_CNPJ_CPF) VALUES ('N', 0, 1058, 1, 1)");
    Exec(
        "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
        " DESCRICAO, OPERACAO) VALUES (1101, 'DE', 'COMPRA PARA INDUSTRIALIZAÇÃO', 'E')");
    Exec(
        "INSERT INTO ZELTA_FIN.PAIS (ID_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (95001, 'Brasil',"
        " 1058)");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, ID_PAIS)"
        " VALUES (95001, 'Açougue Boa Carne Ltda', 'J', '12345678000195', 95001)");
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC,"
        " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TIPO_PESSOA, FONE)"
        " VALUES (95001, 95001, 'Açougue Boa Carne Ltda', '12345678000195', '110.042.490.114',"
        " 'Avenida São João', '45', 'Centro', 'são paulo', 'SP', '01001950', 'J', '11 3333-4444')");
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
        " GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (95001, 'VENDA', 0)");
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
        " GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (95002, 'REMESSA SEM VALOR', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,"
        " PLACA_VEICULO, UF_PLACA, NUMERO_LACRE) VALUES (95001, 1, SYSDATE, 'IAB-1234', 'RS',"
        " '778899')");
    // A carrier registered without CNPJ and one exempt of state registration.
    Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
         " UF, TIPO_PESSOA) VALUES (95001, 'Frete Próprio', NULL, 'RS', 'J')");
    Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
         " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, CIDADE, UF, TIPO_PESSOA) VALUES (95002,"
         " 'Transportes Serra Ltda', '33444555000172', 'ISENTO', 'Rua B', '12', 'Estrela', 'RS',"
         " 'J')");
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " DESCRICAO_FATURAMENTO, CODIGO_UNIDADE_MEDIDA) VALUES (95001, '1010', 'PICANHA',"
        " 'PICANHA BOVINA RESFRIADA', 'KG')");
    Exec(
        "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL,"
        " CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (95001, '95001', '0201.30.00')");
    Exec(
        "UPDATE ZELTA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 95001"
        " WHERE SEQUENCIAL_PRODUTO = 95001");
  }

  // An outbound invoice of load 95001 with one item of 10 kg at 42.50 and its ICMS row.
  std::int64_t NotaF(std::int64_t numero) {
    const std::int64_t chave = 950000 + numero % 1000;
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO,"
        " CODIGO_NATUREZA_OPERACAO, ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS,"
        " VALOR_TOTAL, VALOR_IPI, FRETE, DESPESAS_ACESSORIAS, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES,"
        " MARCA, PESO_BRUTO, PESO_LIQUIDO, TIPO_FRETE, OBSERVACOES, DESCONTO_VALOR)"
        " VALUES (:S, 1, :N, 'F', 95001, 95001, 95001, 5101, 'NFE', '1', TO_DATE('2026-03-16', "
        "'YYYY-MM-DD'),"
        " TO_DATE('2026-03-16', 'YYYY-MM-DD'), 425, 425, 0, 0, 0, 2, 'CAIXA', 'VALE', 10.9, 10, "
        "'F',"
        " 'Observação do fisco', 0)",
        {{"S", chave}, {"N", numero}});
    Item(chave, 1, 10, 42.5);
    Exec(
        "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
        " ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:S, :S, 1, 2, 5101, 425, 12, 51)",
        {{"S", chave}});
    // The NF-e row keyed by the invoice, not by the sequence: its access key, and the goldens
    // that show it, stay the same whatever rows the demo gains.
    Exec("INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (:S, 'D')",
         {{"S", chave}});
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :S WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"S", chave}});
    hostdb::GeraRegistrosNFe(db(), chave);
    return chave;
  }

  // An inbound note of supplies from supplier 95001 (a legal entity of São Paulo) with one
  // item of 3 boxes of material 95001.
  std::int64_t NotaES(std::int64_t numero) {
    const std::int64_t chave = 960000 + numero % 1000;
    if (Scalar("SELECT COUNT(*) FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 95001")
            .AsInteger() == 0) {
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, ENDERECO,"
          " NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, RG_INSCRICAO) VALUES (95002,"
          " 'Embalagens Paulista S.A.', 'J', '11222333000181', 'Rua da Mooca', '900', 'Mooca',"
          " 'SAO PAULO', 'SP', '01001950', '(11) 2222-3333', '110.111.222.119')");
      Exec(
          "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE)"
          " VALUES (95001, 'Embalagens Paulista S.A.', 95002)");
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA,"
          " DESCRICAO, IMPRIME_NOTA) VALUES (95001, 'SUPRIMENTOS', 1)");
      Exec(
          "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA)"
          " VALUES (95001, 'CAIXA DE PAPELÃO', 'CX')");
    }
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, OBSERVACOES,"
        " OBSERVACOES_ADICIONAIS, TIPO_FRETE, ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO)"
        " VALUES (:S, 1, :N, '1', TO_DATE('2026-03-14', 'YYYY-MM-DD'),"
        " TO_DATE('2026-03-16', 'YYYY-MM-DD'), 95001, 95001, 36, 36, 'Entrega na doca 2',"
        " 'Pedido de compra 55', 'F', 'VOLUME', 4.5, 4.2)",
        {{"S", chave}, {"N", numero}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_UND, VALOR_UNITARIO, VALOR_TOTAL,"
        " UNIDADE_ENTRADA, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS,"
        " SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS)"
        " VALUES (:S, :S, 95001, 3, 3, 12, 36, 'CX', 1101, '041', '07', '07')",
        {{"S", chave}});
    return chave;
  }

  // The invoice's order delivering elsewhere, and two titles of its total.
  void PedidoComEntregaETitulos(std::int64_t nota) {
    Exec(
        "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO,"
        " NUMERO, BAIRRO, CIDADE, UF, CEP, CODIGO_CIDADE) VALUES (95001, 95001, 'Rua Ipiranga',"
        " '200', 'República', 'SÃO PAULO', 'SP', '01001950', 95002)");
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA) VALUES (95001, 1, 7788,"
        " TO_DATE('2026-03-15', 'YYYY-MM-DD'), 95001, 95001)");
    Exec(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 95001 WHERE SEQUENCIAL_NOTA_SAIDA = "
        ":S",
        {{"S", nota}});
    Exec("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME) VALUES (95001, 'Rep')");
    for (int n = 1; n <= 2; ++n) {
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
          " NUMERO_TITULO, VALOR, DATA_VENCIMENTO, CODIGO_REPRESENTANTE)"
          " VALUES (:T, 1, :NUM, 212.5, TO_DATE('2026-03-16', 'YYYY-MM-DD') + 30 * :N, 95001)",
          {{"T", 95000 + n}, {"NUM", "1234-" + std::to_string(n)}, {"N", n}});
      Exec(
          "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
          " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :T, :S)",
          {{"T", 95000 + n}, {"S", nota}});
    }
  }

  void Item(std::int64_t nota, int n, double peso, double preco) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
        " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
        " SITUACAO_TRIBUTARIA_COFINS, MODALIDADE_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE,"
        " VALOR_ICMS_NFE, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE,"
        " BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE)"
        " VALUES (:I, :S, 95001, :P, :P, :V, 'P', 5101, '000', '01', '01', 3, :T, 12,"
        " :T * 0.12, :T, 1.65, :T * 0.0165, :T, 7.6, :T * 0.076)",
        {{"I", nota * 10 + n}, {"S", nota}, {"P", peso}, {"V", preco}, {"T", peso * preco}});
  }

  // Runs the export as the billed-invoice list does; the file's text, "" when none.
  std::string Gera(const std::vector<std::int64_t>& notas, const std::string& tipo = "F",
                   double nfini = -1, int funcao = 1) {
    auto* janela = vcl::Create<TF_NFe>(nullptr);
    struct Libera {
      TF_NFe* j;
      ~Libera() { j->Free(); }
    } libera{janela};
    TNronf nronf(kMaximoNotasNFe, 0);
    std::copy(notas.begin(), notas.end(), nronf.begin());
    janela->gerarNFe(nronf, static_cast<int>(notas.size()), tipo, nfini, funcao);
    arquivo = janela->ArquivoGerado();
    if (arquivo.empty()) return "";
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string Copia(std::int64_t nota, bool saida = true) {
    return Scalar(saida ? "SELECT NFE FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :S"
                        : "SELECT NFE FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                  {{"S", nota}})
        .AsString();
  }

  // The record of a block that starts with this tag and "|".
  static std::string Registro(const std::string& bloco, const std::string& tag) {
    const std::string procura = "\r" + tag + "|";
    auto p = bloco.find(procura);
    if (p == std::string::npos) return "(sem " + tag + ")";
    return bloco.substr(p + 1, bloco.find('\r', p + 1) - p - 1);
  }

  std::filesystem::path pasta;
  std::string arquivo;
  std::vector<std::vector<std::string>> lancados;

 private:
  TLancaPrograma antigoLancador_;
};
