// The demo's addressed documents walked as a clerk walks them: company 1's "Importação XML" tab
// lists a document in every state of its legend, each with the history and stored XML its state
// stands for; company 96's "Multi CTe" tab lists the CT-e the freight platform returned, the
// booked one with its note, which keeps the inbound invariants.
#include <map>
#include <string>

#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "hostdb/standins/StandInsNFe.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"

namespace {

class DestinadosDemo : public NotasEntradaTest {
 protected:
  // The tab chosen and searched as the clerk does, on its first period (the demo day).
  data::TQuery& AbaImportacaoXml() {
    lista->pgPrincipal->UserSelectTab(lista->tsImportacaoXML);
    vcl::UserClick(lista->btnLocaliza);
    return *lista->Q_ImportacaoXML;
  }
  std::string UltimoEvento(const std::string& chave) {
    return Texto(
        "SELECT EVENTO FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE ID_HISTORICO_MANIFESTO ="
        " (SELECT MAX(ID_HISTORICO_MANIFESTO) FROM ZELTA_NFE.HISTORICO_MANIFESTO"
        "   WHERE CHAVE_ACESSO = :C)",
        {{"C", chave}});
  }
  std::string XmlGuardado(const std::string& chave) {
    return Texto("SELECT ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chave}});
  }
};

TEST_F(DestinadosDemo, Company1sTabListsADocumentInEveryStateOfTheLegend) {
  Abre();
  data::TQuery& q = AbaImportacaoXml();
  ASSERT_TRUE(q.Active());
  struct TEstado {
    std::int64_t id;
    const char* nome;
    const char* situacao;
    const char* especie;
    const char* xml;          // the tab's "XML"
    const char* ciencia;      // cienciaoperacao_confirmada
    const char* evento;       // last event of the history ("<null>": none)
    const char* raiz;         // root and layout of the stored XML ("" when not stored)
  };
  const TEstado estados[] = {
      {hostdb::kDestinadoPendenteDemo, "Pendente", "AUTORIZADA", "NFE", "Não", "N", "<null>", ""},
      {hostdb::kDestinadoCienciaDemo, "Manifestado", "AUTORIZADA", "NFE", "Não", "S", "2", ""},
      {hostdb::kDestinadoConfirmadoDemo, "Manifestado e Confirmado", "AUTORIZADA", "NFE", "Não",
       "S", "1", ""},
      {hostdb::kDestinadoDesconhecidoDemo, "Desconhecimento", "AUTORIZADA", "NFE", "Não", "S",
       "3", ""},
      {hostdb::kDestinadoNaoRealizadoDemo, "Operação não realizada", "AUTORIZADA", "NFE", "Não",
       "S", "4", ""},
      {hostdb::kDestinadoBaixadoDemo, "XML Baixado (NF-e)", "AUTORIZADA", "NFE", "Sim", "S", "2",
       "nfeProc 4.00"},
      {hostdb::kDestinadoCTeBaixadoDemo, "XML Baixado (CT-e)", "AUTORIZADA", "CTE", "Sim", "S",
       "X", "cteProc 3.00"},
      {hostdb::kDestinadoCTePendenteDemo, "CT-e pendente", "AUTORIZADA", "CTE", "Não", "N",
       "<null>", ""},
      {hostdb::kDestinadoGTVeDemo, "GTVe", "AUTORIZADA", "CTE", "Sim", "S", "X", "GTVeProc 4.00"},
      {hostdb::kDestinadoVersao310Demo, "NF-e 3.10", "AUTORIZADA", "NFE", "Sim", "S", "2",
       "nfeProc 3.10"},
      {hostdb::kDestinadoCanceladoDemo, "Cancelada", "CANCELADA", "NFE", "Não", "S", "2", ""},
  };
  for (const TEstado& e : estados) {
    SCOPED_TRACE(e.nome);
    ASSERT_TRUE(q.Locate("ID_MDECONSULTARETORNO", rtl::Variant(e.id)));
    const std::string chave = q.FieldByName("CHAVE")->AsString();
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_EQ(hostdb::DigitoChaveAcesso(chave.substr(0, 43)), chave[43]) << chave;
    EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), e.situacao);
    EXPECT_EQ(q.FieldByName("ESPECIE")->AsString(), e.especie);
    EXPECT_EQ(q.FieldByName("XML")->AsString(), e.xml);
    EXPECT_EQ(q.FieldByName("CIENCIAOPERACAO_CONFIRMADA")->AsString(), e.ciencia);
    EXPECT_EQ(q.FieldByName("NOMEEMITENTE")->AsString(),
              e.especie == std::string("NFE") ? "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA"
                                              : "TRANSPORTES SERRA GAÚCHA LTDA");
    EXPECT_EQ(UltimoEvento(chave), e.evento);
    const std::string xml = XmlGuardado(chave);
    if (*e.raiz == '\0') {
      EXPECT_EQ(xml, "<null>");
      continue;
    }
    // The stored document is the key's, of the root and layout its state stands for.
    EXPECT_NE(xml.find(chave), std::string::npos);
    const std::string raiz = e.raiz;
    const std::string nome = raiz.substr(0, raiz.find(' '));
    const std::string versao = raiz.substr(raiz.find(' ') + 1);
    EXPECT_NE(xml.find("<" + nome + " xmlns="), std::string::npos);
    if (nome != "GTVeProc") {
      EXPECT_EQ(importacaoxml::VersaoDocumento(xml).versao, versao);
    }
  }
  // The document whose supplier's invoice the company disagreed with has the protocol its
  // cancellation sends.
  EXPECT_NE(Texto("SELECT PROTOCOLO FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE EVENTO = 'X'"
                  " AND CHAVE_ACESSO = (SELECT CHAVE FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                  "                      WHERE ID_MDECONSULTARETORNO = :I)",
                  {{"I", hostdb::kDestinadoCTeBaixadoDemo}}),
            "<null>");
  // Company 96's platform CT-e are not company 1's.
  EXPECT_FALSE(q.Locate("ID_MDECONSULTARETORNO",
                        rtl::Variant(hostdb::kDestinadoMultiCTeComplementarDemo)));
  testsupport::Screenshot(*lista, "Demo_ImportacaoXml");
}

TEST_F(DestinadosDemo, Company96sMultiCTeTabListsTheOpenAndTheBookedCTe) {
  Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", hostdb::kEmpresaMultiCTeDemo}});
  Abre();
  ASSERT_TRUE(lista->tsMultiCte->TabVisible());
  lista->pgPrincipal->UserSelectTab(lista->tsMultiCte);
  vcl::UserClick(lista->btnLocaliza);
  data::TQuery& q = *lista->Q_MultiCte;
  ASSERT_TRUE(q.Active());
  std::map<std::int64_t, std::string> notas;
  for (q.First(); !q.Eof(); q.Next())
    notas[q.FieldByName("CTE_NUMERO")->AsInteger()] =
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()
            ? ""
            : q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsString();
  ASSERT_EQ(notas.count(72071), 1u);
  ASSERT_EQ(notas.count(72072), 1u);
  EXPECT_EQ(notas[72071], "");
  ASSERT_NE(notas[72072], "");
  // The booked bill keeps the inbound invariants; its intake row names it.
  const std::int64_t nota = std::stoll(notas[72072]);
  estrada::VerificaInvariantesEntrada(db(), {nota});
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                  " WHERE ID_MDECONSULTARETORNO = :I",
                  {{"I", hostdb::kDestinadoMultiCTeLancadoDemo}}),
            std::to_string(nota));
  // The parameters a clerk books with: both categories, the account and the cost object.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.PARAMETROS P"
                  "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
                  "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = P.MULTICTE_COMP_CATEGORIA"
                  "  JOIN ZELTA_FIS.CONTA_CONTABIL A"
                  "    ON A.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL"
                  "  JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO"
                  " WHERE P.CODIGO_EMPRESA = :E AND P.MULTICTE_CATEGORIA > 0",
                  {{"E", hostdb::kEmpresaMultiCTeDemo}}),
            "1");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.MULTICTE_COMPLEMENTAR M"
                  "  JOIN ZELTA_FIS.MDE_CONSULTARETORNO D ON D.CHAVE = M.CTE_CHAVE_ACESSO"
                  " WHERE M.PROTOCOLO_INTEGRACAO = :P AND NVL(M.CTE_FINALIZADO, 0) = 0",
                  {{"P", hostdb::kProtocoloMultiCTeComplementarDemo}}),
            "1");
  testsupport::Screenshot(*lista, "Demo_MultiCTe");
}

}  // namespace
