#pragma once
// The clerk on the tab "Importação XML" turning an addressed document into a note: the
// document's row (and its stored XML) written as the distribution leaves them, the row
// checked in the list, "&Gerar Nota Entrada" clicked, and the result log read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "platform/edockit/SpdNFe.h"

#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "tests/inbound/import/GravacaoImportacaoFixture.h"

class GeracaoNotaEntradaTest : public GravacaoImportacaoTest {
 public:
  // comoNoHost: the demo as the host has it (GravacaoImportacaoTest). The demo supplier's open
  // advances stay: the window offers them and the clerk answers.
  explicit GeracaoNotaEntradaTest(bool comoNoHost = false)
      : GravacaoImportacaoTest(comoNoHost) {
    cnpjEmpresa = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  }

  // An NF-e 4.00 of the demo's supplier to company 1 that books as the demo's purchase.
  hostdb::TNFeXmlDemo Compra(std::int64_t numero) {
    hostdb::TNFeXmlDemo n;
    n.numero = numero;
    n.emissao = Hoje() - 2;
    n.itens = {{"5001", "", "EMBALAGEM PLASTICA A VACUO 30X40", "UN", 10, 125}};
    n.dups = {{"001", n.emissao + 28, n.TotalCentavos()}};
    return n;
  }

  // The document's row as the distribution wrote it (emitted today, so the tab lists it);
  // `xml` non-empty is kept as its downloaded XML. Gives the row's id.
  double Linha(const std::string& chave, const std::string& especie, const std::string& xml,
               std::int64_t nsu = 0) {
    Exec("INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA,"
         " CHAVE, ESPECIE, TIPO_CONSULTA, SITUACAO_NFE, DHEMI, SERIE, NNF, VALOR_TOTAL,"
         " CNPJ_EMITENTE, XML_DOWNLOAD, NSU) VALUES (ZELTA_FIS.SQ_MDE_CONSULTARETORNO.NEXTVAL,"
         " 1, :C, :E, :E, 'AUTORIZADA', :D, '1', :N, 12.5, :CNPJ, :X, :NSU)",
         {{"C", chave},
          {"E", especie},
          {"D", Hoje()},
          {"N", std::stoll(chave.substr(25, 9))},
          {"CNPJ", chave.substr(6, 14)},
          {"X", xml.empty() ? "N" : "S"},
          {"NSU", nsu}});
    const double id = Scalar("SELECT MAX(ID_MDECONSULTARETORNO) FROM ZELTA_FIS.MDE_CONSULTARETORNO"
                             " WHERE CHAVE = :C",
                             {{"C", chave}})
                          .AsFloat();
    if (!xml.empty())
      Exec("INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA,"
           " ARQUIVO_XML) VALUES (:C, :I, :E, :X)",
           {{"C", chave}, {"I", id}, {"E", especie}, {"X", xml}});
    return id;
  }
  // The row's columns the generation writes, "situation|invalid|ignored|downloaded".
  std::string Marcas(const std::string& chave) {
    return Texto("SELECT SITUACAO_NFE || '|' || NVL(ARQUIVO_XML_INVALIDO, '-') || '|' ||"
                 " NVL(IGNORAR_IMPORTACAO, 0) || '|' || NVL(XML_DOWNLOAD, '-')"
                 " FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                 {{"C", chave}});
  }

  // The list opened on the tab, searched for today's documents.
  void AbreAba() {
    Abre();
    lista->pgPrincipal->UserSelectTab(lista->tsImportacaoXML);
    vcl::UserClick(lista->btnLocaliza);
  }
  // The clerk ticks the document's row in the grid.
  void Marca(const std::string& chave) {
    ASSERT_TRUE(lista->Q_ImportacaoXML->Locate("CHAVE", rtl::Variant(chave))) << chave;
    vcl::TcxGridDBTableView* v = lista->view_ImportacaoXML;
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
      if (v->VisibleColumns(i)->FieldName == "CHECK") {
        v->UserToggleCheck(v->FocusedRow(), i);
        return;
      }
    FAIL() << "no check column";
  }
  void Gera() { vcl::UserClick(lista->b_importa_nota); }
  std::vector<std::string> Log() {
    std::vector<std::string> r;
    vcl::TStrings* l = lista->redtResultado->Lines();
    for (int i = 0; i < l->Count(); ++i) r.push_back(l->Get(i));
    if (r.empty()) r.push_back("<empty log>");
    return r;
  }
  bool NaLista(const std::string& chave) {
    return lista->Q_ImportacaoXML->Active() &&
           lista->Q_ImportacaoXML->Locate("CHAVE", rtl::Variant(chave));
  }

  // The authority's consultation of an NF-e answered with that status.
  void ConsultaResponde(const std::string& cStat, const std::string& xMotivo) {
    kit.sefaz.Responde("NFeConsultaProtocolo", [cStat, xMotivo](const testsupport::TPedidoSefaz&) {
      return "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
             "<tpAmb>2</tpAmb><verAplic>FAKE-1.0</verAplic><cStat>" +
             cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><cUF>43</cUF></retConsSitNFe>";
    });
  }

  // The company's acknowledgement of the NF-e ("Ciência da Operação"), sent through its kit.
  void Manifesta(const std::string& chave) {
    std::unique_ptr<edockit::TspdNFe> nfe = CriaComponenteNFe(1);
    const std::string r = nfe->EnviarManifestacaoDestinatario(
        2, chave, "91", "-03:00", 1, "2026-03-16T09:00:00", "", cnpjEmpresa);
    ASSERT_NE(r.find("<cStat>135</cStat>"), std::string::npos) << r;
  }

  std::string cnpjEmpresa;
};
