#pragma once
// The freight-platform load window on the demo: company 96's billed load of three authorised
// NF-e, the platform faked on loopback (its token required), the services registered as the
// module registers them, the booking of CT-e through the import windows' double, and small
// writers of the platform's answers and of CT-e documents with valid keys.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "freightplatform/U_MultiCTe.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSCargas.h"
#include "freightplatform/WSMDFe.h"
#include "freightplatform/WSNFe.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/freightplatform/ImportacaoCTeDupla.h"
#include "tests/support/FakePlataformaFrete.h"
#include "tests/support/Screenshot.h"

namespace testefp {

using testsupport::FakePlataformaFrete;
using testsupport::TRespostaPlataforma;

// A CT-e of the demo load's carrier (model 57, series 1), its key with its check digit.
inline std::string ChaveCTe(int numero) {
  char corpo[48];
  std::snprintf(corpo, sizeof corpo, "432603%s57001%09d1%08d", "34217865000126", numero,
                10000000 + numero);
  const std::string c(corpo);
  return c + hostdb::DigitoChaveAcesso(c);
}

// The authorised CT-e as the platform returns it, of layout `versao`.
inline std::string XmlCTe(int numero, const std::string& versao = "3.00",
                          const char* valor = "1234.56") {
  const std::string chave = ChaveCTe(numero);
  // Signed by its carrier, as the authority authorised it.
  return hostdb::AssinaDocumentoFornecedorDemo(
      "<cteProc versao=\"" + versao +
         "\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe><infCte versao=\"" + versao +
         "\" Id=\"CTe" + chave +
         "\"><ide><cUF>43</cUF><CFOP>5353</CFOP><mod>57</mod>"
         "<serie>1</serie><nCT>" +
         std::to_string(numero) +
         "</nCT><dhEmi>2026-03-16T08:00:00-03:00</dhEmi></ide><emit><CNPJ>34217865000126"
         "</CNPJ><xNome>Rodovia Sul Transportes Ltda</xNome></emit><vPrest><vTPrest>" +
         valor + "</vTPrest></vPrest></infCte></CTe><protCTe versao=\"" + versao +
         "\"><infProt><chCTe>" + chave +
         "</chCTe><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"
         "</protCTe></cteProc>");
}

// An XPath expression evaluated on a call's operation element, as text ("<none>" when a node
// path finds nothing).
inline std::string Elemento(const testsupport::TChamadaPlataforma& c, const std::string& xpath) {
  pugi::xml_document d;
  d.load_string(c.OperacaoXml().c_str());
  if (xpath.rfind("count(", 0) == 0) return pugi::xpath_query(xpath.c_str()).evaluate_string(d);
  for (pugi::xpath_node n : d.document_element().select_nodes(xpath.c_str()))
    return n.node().child_value();
  return "<none>";
}

// The local-name path of an element of the load record (cargaIntegracao/...); "#path" counts
// the elements at the path.
inline std::string Carga(const testsupport::TChamadaPlataforma& c, const std::string& caminho) {
  const bool conta = !caminho.empty() && caminho[0] == '#';
  std::string xpath = "/*[local-name()='AdicionarCarga']/*[local-name()='cargaIntegracao']";
  size_t i = conta ? 1 : 0;
  while (i < caminho.size()) {
    size_t j = caminho.find('/', i);
    if (j == std::string::npos) j = caminho.size();
    xpath += "/*[local-name()='" + caminho.substr(i, j - i) + "']";
    i = j + 1;
  }
  return Elemento(c, conta ? "count(" + xpath + ")" : xpath);
}

class MultiCTe : public FaturamentoTest {
 protected:
  MultiCTe() {
    multicte::RegistraCargas();
    multicte::RegistraNFe();
    multicte::RegistraCTe();
    multicte::RegistraMDFe();
    multicte::RegistraFabricaCargas(&multicte::NewCargasServiceProxy);
    romaneio = hostdb::RomaneioMultiCTeDemo(db());
    // The platform knows the demo's token, which the API row keeps scrambled.
    tokenGuardado = Texto("SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :I",
                          {{"I", hostdb::kApiPlataformaFreteDemo}});
    token = rtl::SecretFromStore(tokenGuardado);
    plataforma.ExigeToken(token);
    // The one write: the platform's address, a port of the test's own.
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :I",
         {{"U", plataforma.Url()}, {"I", hostdb::kApiPlataformaFreteDemo}});
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT P.SEQUENCIAL_PEDIDO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO"
        "  FROM ZELTA_MAT.NOTA_SAIDA N"
        "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
        "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY NF.NUMERO_DOCUMENTO");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      pedidos.push_back(q.Fields()[0]->AsInteger());
      notas.push_back(q.Fields()[1]->AsInteger());
      numeros.push_back(q.Fields()[2]->AsString());
    }
  }
  ~MultiCTe() override {
    if (mc) mc->Free();
    multicte::RegistraFabricaCargas(nullptr);
  }

  // The window on the load, shown as its opener shows it.
  TF_MultiCTe* Abre() {
    mc = vcl::Create<TF_MultiCTe>(nullptr);
    mc->SequencialRomaneio = romaneio;
    mc->Show();
    vcl::Application->ProcessMessages();
    return mc;
  }

  // The progress box's lines and their colours.
  std::vector<std::string> Linhas() const {
    std::vector<std::string> r;
    for (int i = 0; i < mc->RichProgresso->Lines()->Count(); ++i)
      r.push_back((*mc->RichProgresso->Lines())[i]);
    return r;
  }
  // The whole box as shown (its line breaks plain).
  std::string Texto() const {
    std::string t = mc->RichProgresso->Text();
    std::erase(t, '\r');
    return t;
  }
  using FaturamentoTest::Texto;
  std::string Progresso() const {
    std::string t;
    for (const std::string& l : Linhas()) t += l + "\n";
    return t;
  }
  // The colour of the first line that holds the text; -1 when none does.
  long Cor(const std::string& texto) const {
    const std::vector<std::string> l = Linhas();
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].find(texto) != std::string::npos)
        return static_cast<long>(mc->RichProgresso->LineAttributes(static_cast<int>(i)).Color);
    return -1;
  }

  // AdicionarCarga answered for each note with the load's protocol and the order's own.
  void AceitaCargas(int carga = 8812, int primeiroPedido = 40211, int codigo = 200) {
    for (size_t i = 0; i < notas.size(); ++i) {
      TRespostaPlataforma r;
      r.CodigoMensagem = codigo;
      r.Mensagem = "Carga integrada.";
      r.ObjetoXml = FakePlataformaFrete::Protocolos(carga, primeiroPedido + static_cast<int>(i));
      plataforma.Responde("AdicionarCarga", r);
    }
  }
  void Situacao(const std::string& situacao, int carga = 8812) {
    TRespostaPlataforma r;
    r.ObjetoXml = FakePlataformaFrete::SituacoesCarga({{carga, situacao}});
    plataforma.Responde("BuscarSituacaoCarga", r);
  }
  std::vector<testsupport::TChamadaPlataforma> Chamadas(const std::string& operacao) const {
    std::vector<testsupport::TChamadaPlataforma> r;
    for (const auto& c : plataforma.Chamadas())
      if (c.Operacao == operacao) r.push_back(c);
    return r;
  }
  // The load registered as a sending leaves it: each order with its protocols, the load's
  // record with its protocol and situation.
  void Registrada(const std::string& situacao = "AgNFe", int integrado = 0) {
    for (size_t i = 0; i < pedidos.size(); ++i)
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO,"
          " SEQUENCIAL_PEDIDO, INTEGRADO, PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA)"
          " VALUES (ZELTA_VEN.SQ_ITEM_MULTICTE.NEXTVAL, :R, :P, :I, :PR, 8812)",
          {{"R", romaneio},
           {"P", pedidos[i]},
           {"I", integrado},
           {"PR", 40211 + static_cast<int>(i)}});
    Exec(
        "INSERT INTO ZELTA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO,"
        " PROTOCOLO_INTEGRACAO, SITUACAO_CARGA_MULTICTE)"
        " VALUES (ZELTA_VEN.SQ_ROMANEIO_MULTICTE.NEXTVAL, :R, 8812, :S)",
        {{"R", romaneio}, {"S", situacao}});
  }
  // A statement whose parameters are chosen at run time.
  void ExecCom(const std::string& sql,
               const std::vector<std::pair<std::string, rtl::Variant>>& parametros) {
    data::TQuery q(&db());
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
  }
  // The load was billed yesterday (its CT-e and MDF-e too); the automatic entry-tax rules
  // began a month before.
  rtl::TDateTime Ontem() { return rtl::DateOf(db().Now()) - 1; }
  // The platform's CT-e of each order (numbers from 101), with their PDFs.
  std::vector<FakePlataformaFrete::TCTe> CTes(const std::string& situacao = "Autorizada",
                                              const std::string& versao = "3.00") {
    std::vector<FakePlataformaFrete::TCTe> r;
    for (size_t i = 0; i < pedidos.size(); ++i) {
      FakePlataformaFrete::TCTe c;
      c.Numero = 101 + static_cast<int>(i);
      c.Chave = ChaveCTe(c.Numero);
      c.DataEmissao = rtl::FormatDateTime("dd/mm/yyyy", Ontem()) + " 08:00:00";
      c.ProtocolosDePedidos = {40211 + static_cast<int>(i)};
      c.SituacaoCTeSefaz = situacao;
      c.Xml = XmlCTe(c.Numero, versao);
      c.Pdf = testsupport::FakeManagerEdoc::PdfTexto("CTe " + std::to_string(c.Numero));
      r.push_back(c);
    }
    return r;
  }
  void PaginaCTes(const std::vector<FakePlataformaFrete::TCTe>& ctes) {
    TRespostaPlataforma r;
    r.ObjetoXml = FakePlataformaFrete::PaginaCTes(ctes);
    plataforma.Responde("BuscarCTesPorCarga", r);
  }
  void PaginaMDFe(int numero = 901, const std::string& status = "Autorizado") {
    FakePlataformaFrete::TMDFe m;
    m.Numero = numero;
    char corpo[48];
    std::snprintf(corpo, sizeof corpo, "432603%s58001%09d1%08d", "34217865000126", numero,
                  20000000 + numero);
    m.Chave = std::string(corpo) + hostdb::DigitoChaveAcesso(corpo);
    m.DataEmissao = rtl::FormatDateTime("dd/mm/yyyy", Ontem()) + " 09:00:00";
    m.StatusMDFe = status;
    m.Pdf = testsupport::FakeManagerEdoc::PdfTexto("MDFe " + std::to_string(numero));
    TRespostaPlataforma r;
    r.ObjetoXml = FakePlataformaFrete::PaginaMDFes({m});
    plataforma.Responde("BuscarMDFesPorCarga", r);
  }
  // Uploads and attachments accepted, a token per file.
  void AceitaArquivos() {
    for (size_t i = 0; i < notas.size(); ++i) {
      TRespostaPlataforma r;
      r.Mensagem = "Arquivo recebido.";
      r.ObjetoXml = "TOKEN-NF-" + std::to_string(i + 1);
      plataforma.Responde("EnviarArquivoXMLNFe", r);
    }
    TRespostaPlataforma integra;
    integra.ObjetoXml = "true";
    plataforma.Responde("IntegrarNotasFiscais", integra);
  }

  // The CT-e keys of this load's platform rows, as a subquery on :R.
  static constexpr const char* kChavesDaCarga =
      "(SELECT CTE_CHAVE_ACESSO FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R)";

  testsupport::FakePlataformaFrete plataforma;
  // The demo's token, as the API row keeps it and in clear.
  std::string tokenGuardado, token;
  std::int64_t romaneio = 0;
  std::vector<std::int64_t> pedidos, notas;
  std::vector<std::string> numeros;
  TF_MultiCTe* mc = nullptr;
};

}  // namespace testefp
