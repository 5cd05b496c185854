// The load record each note of the demo load sends with AdicionarCarga, as the platform reads
// it: the whole record of the note carried by a tractor with two trailers against a golden
// request, then what each register changes in it; and the builders' failures, worded by the
// builder and shown as a failed sending.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>

#include "freightplatform/CargaIntegracaoMultiCTe.h"
#include "tests/freightplatform/Gabarito.h"
#include "tests/freightplatform/MultiCTeFixture.h"

namespace {

using namespace testefp;

// The request's load record, indented, with the numbers the demo's sequences give replaced by
// names (they differ between runs of the demo).
std::string Registro(const testsupport::TChamadaPlataforma& c,
                     const std::vector<std::pair<std::string, std::string>>& nomes) {
  pugi::xml_document d;
  d.load_string(c.OperacaoXml().c_str());
  std::ostringstream s;
  d.document_element().first_child().print(s, "  ");
  std::string t = s.str();
  for (const auto& [numero, nome] : nomes)
    for (size_t p = t.find(">" + numero + "<"); p != std::string::npos;
         p = t.find(">" + numero + "<", p))
      t.replace(p + 1, numero.size(), nome);
  return t;
}

TEST_F(MultiCTe, TheRecordOfTheLastNoteOnTheWire) {
  AceitaCargas();
  Abre();
  vcl::UserClick(mc->btnEnviarNFe);
  const auto cargas = Chamadas("AdicionarCarga");
  ASSERT_EQ(cargas.size(), 3u) << Progresso();
  const std::string registro = Registro(
      cargas[2], {{std::to_string(romaneio), "ROMANEIO"}, {std::to_string(pedidos[2]), "PEDIDO"}});
  EXPECT_EQ(registro, Gabarito("carga_multicte_trator_dois_reboques.xml", registro));
  // What the golden request shows, said plainly: the tractor with both trailers, and the
  // tractor's model (and so the record's) the second trailer's.
  EXPECT_EQ(Carga(cargas[2], "#Veiculo/Reboques/Veiculo"), "2");
  EXPECT_EQ(Carga(cargas[2], "Veiculo/Placa"), "IWT4F21");
  EXPECT_EQ(Carga(cargas[2], "Veiculo/ModeloVeicular/CodigoIntegracao"), "96303");
  EXPECT_EQ(Carga(cargas[2], "Veiculo/ModeloVeicular/Descricao"),
            "Semirreboque Frigorífico 2 Eixos");
  EXPECT_EQ(Carga(cargas[2], "Veiculo/ModeloVeicular/TipoModeloVeicular"), "Reboque");
  EXPECT_EQ(Carga(cargas[2], "ModeloVeicular/CodigoIntegracao"), "96303");
  EXPECT_EQ(Carga(cargas[2], "Motoristas/Motorista/CPF"), "61472983050");
}

// Each register's say in the record: the case's change, the note whose record is read, the
// element and what it holds ("#path" counts); the change is undone before the next case.
TEST_F(MultiCTe, WhatTheRegistersPutInTheRecord) {
  struct Caso {
    const char* nome;
    const char* muda;
    const char* desfaz;
    size_t nota;
    const char* caminho;
    const char* esperado;
  } const casos[] = {
      {"an unknown second plate is not sent",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA2 = 'ZZZ-9Z99' WHERE SEQUENCIAL_ROMANEIO = :R",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA2 = 'IXA-1B23' WHERE SEQUENCIAL_ROMANEIO = :R",
       0, "#Veiculo/Reboques/Veiculo", "1"},
      {"with one trailer the tractor carries its model",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA2 = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA2 = 'IXA-1B23' WHERE SEQUENCIAL_ROMANEIO = :R",
       0, "ModeloVeicular/CodigoIntegracao", "96302"},
      {"a first trailer outside the fleet goes without its equipment",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA = 'QQQ1A11' WHERE SEQUENCIAL_ROMANEIO = :R",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA = 'IXA1B22' WHERE SEQUENCIAL_ROMANEIO = :R", 0,
       "Veiculo/Reboques/Veiculo/Placa", "QQQ1A11"},
      {"a first trailer outside the fleet has no model",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA = 'QQQ1A11' WHERE SEQUENCIAL_ROMANEIO = :R",
       "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_CARRETA = 'IXA1B22' WHERE SEQUENCIAL_ROMANEIO = :R", 0,
       "Veiculo/Reboques/Veiculo/ModeloVeicular/CodigoIntegracao", ""},
      {"payment release 2 is not automatic",
       "UPDATE ZELTA_VEN.TRANSPORTADORA SET LIBERACAO_PAGAMENTO = 2"
       " WHERE SEQUENCIAL_TRANSPORTADORA = 963",
       "UPDATE ZELTA_VEN.TRANSPORTADORA SET LIBERACAO_PAGAMENTO = 1"
       " WHERE SEQUENCIAL_TRANSPORTADORA = 963",
       0, "TransportadoraEmitente/LiberacaoParaPagamentoAutomatico", "false"},
      {"payment release 1 is automatic", "", "", 0,
       "TransportadoraEmitente/LiberacaoParaPagamentoAutomatico", "true"},
      {"a recipient abroad is a company abroad",
       "UPDATE ZELTA_VEN.ENTIDADE SET TIPO_PESSOA = 'E' WHERE ID_ENTIDADE = (SELECT"
       " ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
       "UPDATE ZELTA_VEN.ENTIDADE SET TIPO_PESSOA = 'J' WHERE ID_ENTIDADE = (SELECT"
       " ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
       0, "Destinatario/ClienteExterior", "true"},
      {"a recipient abroad is Juridica",
       "UPDATE ZELTA_VEN.ENTIDADE SET TIPO_PESSOA = 'E' WHERE ID_ENTIDADE = (SELECT"
       " ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
       "UPDATE ZELTA_VEN.ENTIDADE SET TIPO_PESSOA = 'J' WHERE ID_ENTIDADE = (SELECT"
       " ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
       0, "Destinatario/TipoPessoa", "Juridica"},
      {"a person is Fisica and at home",
       "UPDATE ZELTA_VEN.ENTIDADE SET TIPO_PESSOA = 'F' WHERE ID_ENTIDADE = (SELECT"
       " ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
       "UPDATE ZELTA_VEN.ENTIDADE SET TIPO_PESSOA = 'J' WHERE ID_ENTIDADE = (SELECT"
       " ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)",
       0, "Destinatario/TipoPessoa", "Fisica"},
      {"a company at home", "", "", 0, "Destinatario/ClienteExterior", "false"},
      {"no driver, no Motoristas",
       "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
       "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 101 WHERE SEQUENCIAL_ROMANEIO = :R", 0,
       "#Motoristas", "0"},
      {"chilled items only: code", "", "", 0, "TipoCargaEmbarcador/CodigoIntegracao", "1"},
      {"chilled items only: name", "", "", 0, "TipoCargaEmbarcador/Descricao", "RESFRIADO"},
      {"frozen items only", "", "", 1, "TipoCargaEmbarcador/Descricao", "CONGELADO"},
      {"a frozen item first and a chilled one last: code",
       "UPDATE ZELTA_NFE.ITEM_NOTA SET NUMERO_ITEM = 3 - NUMERO_ITEM WHERE ID_NOTA_FISCAL = :N3",
       "UPDATE ZELTA_NFE.ITEM_NOTA SET NUMERO_ITEM = 3 - NUMERO_ITEM WHERE ID_NOTA_FISCAL = :N3", 2,
       "TipoCargaEmbarcador/CodigoIntegracao", "2"},
      {"a frozen item first and a chilled one last: name",
       "UPDATE ZELTA_NFE.ITEM_NOTA SET NUMERO_ITEM = 3 - NUMERO_ITEM WHERE ID_NOTA_FISCAL = :N3",
       "UPDATE ZELTA_NFE.ITEM_NOTA SET NUMERO_ITEM = 3 - NUMERO_ITEM WHERE ID_NOTA_FISCAL = :N3", 2,
       "TipoCargaEmbarcador/Descricao", "CONGELADO"},
      {"the products in item order", "", "", 2, "#Produtos/Produto", "2"},
      {"the delivery sector's distance when the load has no kilometres", "", "", 0, "Distancia",
       "118.5"},
      {"the kilometres of the load",
       "UPDATE ZELTA_VEN.ROMANEIO SET KM_INICIAL = 1200, KM_FINAL = 1342"
       " WHERE SEQUENCIAL_ROMANEIO = :R",
       "UPDATE ZELTA_VEN.ROMANEIO SET KM_INICIAL = NULL, KM_FINAL = NULL"
       " WHERE SEQUENCIAL_ROMANEIO = :R",
       0, "Distancia", "142"},
  };
  AceitaCargas();
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto executa = [&](const char* sql) {
      if (!*sql) return;
      std::vector<std::pair<std::string, rtl::Variant>> p;
      const std::string s(sql);
      if (s.find(":R") != std::string::npos)
        p.push_back({"R", rtl::Variant(static_cast<long long>(romaneio))});
      if (s.find(":N3") != std::string::npos)
        p.push_back({"N3", rtl::Variant(static_cast<long long>(notas[2]))});
      else if (s.find(":N") != std::string::npos)
        p.push_back({"N", rtl::Variant(static_cast<long long>(notas[c.nota]))});
      ExecCom(sql, p);
    };
    executa(c.muda);
    Exec("DELETE FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", romaneio}});
    Exec("DELETE FROM ZELTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    vcl::UserClick(mc->B_Localiza);
    const size_t antes = Chamadas("AdicionarCarga").size();
    vcl::UserClick(mc->btnEnviarNFe);
    const auto cargas = Chamadas("AdicionarCarga");
    ASSERT_EQ(cargas.size() - antes, 3u) << Progresso();
    EXPECT_EQ(Carga(cargas[antes + c.nota], c.caminho), c.esperado);
    executa(c.desfaz);
  }
}

TEST_F(MultiCTe, ABuilderFailureIsNamedByItsBuilder) {
  // The carrier left out of the load: the sending ends on the builder's line.
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = NULL"
      " WHERE SEQUENCIAL_ROMANEIO = :R",
      {{"R", romaneio}});
  AceitaCargas();
  Abre();
  vcl::UserClick(mc->btnEnviarNFe);
  EXPECT_TRUE(Chamadas("AdicionarCarga").empty());
  EXPECT_NE(Texto().find("Erro no envio da Carga. (\nErro na geração do Transportadora. (\n"
                         "Transportadora não informada ou não localizada.))"),
            std::string::npos)
      << Texto();
  EXPECT_EQ(Cor("Erro no envio da Carga. ("), static_cast<long>(vcl::clRed));

  // The recipient's builder on a row whose city code is not a number.
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT 'Centro' BAIRRO_DEST, '95800000' CEP_DEST, 'Venâncio Aires' MUNICIPIO_DEST,"
      " 'IBGE?' CODIGO_MUNICIPIO_DEST, '1190234561' INSCRICAO_ESTADUAL_DEST,"
      " 'Rua A' LOGRADOURO_DEST, '10' NUMERO_DEST, '91724638000120' CNPJ_CPF_DEST,"
      " 3 CODIGO_ATIVIDADE_DEST, '0' NUMERO_CARTAO_CIOT_DEST, 'Supermercado São João Ltda'"
      " NOME_DEST, 'J' TIPO_DEST FROM DUAL");
  q.Open();
  try {
    multicte::GerarDestinatario(q);
    ADD_FAILURE() << "the recipient was built";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro na geração do Destinatário. (\r\nO valor \"IBGE?\" de CODIGO_MUNICIPIO_DEST"
              " não é um número.)");
  }
}

}  // namespace
