// The tax authority's answers, shaped as the published schemas give them, read into the
// answer record; the status-code letters, the date-time conversion and the marker search.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "platform/xml/XmlDom.h"

namespace {

using Campos = std::map<std::string, std::string>;

Campos Preenchidos(const TRetornoManager& r) {
  Campos c;
  auto poe = [&c](const char* nome, const std::string& v) {
    if (!v.empty()) c[nome] = v;
  };
  poe("recibo", r.recibo);
  poe("protocolo", r.protocolo);
  poe("chaveAcesso", r.chaveAcesso);
  poe("codigoRetorno", r.codigoRetorno);
  poe("descricaoRetorno", r.descricaoRetorno);
  poe("situacao", r.situacao);
  poe("descricaoSituacao", r.descricaoSituacao);
  poe("dataCancelamento", r.dataCancelamento);
  poe("dataAutorizacao", r.dataAutorizacao);
  poe("protocoloCancelamento", r.protocoloCancelamento);
  poe("dataEncerramento", r.dataEncerramento);
  poe("protocoloEncerramento", r.protocoloEncerramento);
  return c;
}

constexpr const char* kNs = " xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

std::string ProtNFe(const std::string& chave, const std::string& cStat, const std::string& prot) {
  return "<protNFe versao=\"4.00\"><infProt Id=\"ID" + prot +
         "\"><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chNFe>" + chave +
         "</chNFe><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto><nProt>" + prot +
         "</nProt><digVal>abc=</digVal><cStat>" + cStat +
         "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
}

TEST(RetornosSefazTest, AnswersOfTheAuthorityFillTheirFields) {
  const std::string k1 = "43240587412356000110550010000000011000000011";
  // The published answer to a cancellation, alone and as the kit wraps it.
  const std::string cancelamento =
      std::string("<retEnvEvento versao=\"1.00\"") + kNs +
      "><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><cOrgao>43</cOrgao>"
      "<cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>"
      "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SVRS</verAplic>"
      "<cOrgao>43</cOrgao><cStat>135</cStat>"
      "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>" +
      k1 +
      "</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento registrado</xEvento>"
      "<nSeqEvento>1</nSeqEvento><dhRegEvento>2024-05-13T11:12:13-03:00</dhRegEvento>"
      "<nProt>143240000000099</nProt></infEvento></retEvento></retEnvEvento>";
  const Campos cancelada = {
      {"chaveAcesso", k1},
      {"codigoRetorno", "135"},
      {"descricaoRetorno", "Evento registrado e vinculado a NF-e. Cancelamento registrado"},
      {"protocoloCancelamento", "143240000000099"},
      {"dataCancelamento", "13/05/2024 11:12:13"}};
  struct Caso {
    const char* nome;
    std::function<void(const std::string&, TRetornoManager&)> parser;
    std::string xml;
    Campos esperado;
  } casos[] = {
      {"status",
       LerRetornoStatusServico,
       std::string("<retConsStatServ versao=\"4.00\"") + kNs +
           "><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><cStat>107</cStat>"
           "<xMotivo>Servico em Operacao</xMotivo><cUF>43</cUF>"
           "<dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto><tMed>1</tMed></retConsStatServ>",
       {{"situacao", "107"}, {"descricaoRetorno", "Servico em Operacao"}}},
      {"recibo do lote",
       LerRetornoRecibo,
       std::string("<retEnviNFe versao=\"4.00\"") + kNs +
           "><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><cStat>103</cStat>"
           "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>43</cUF>"
           "<dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto>"
           "<infRec><nRec>431000012345678</nRec><tMed>1</tMed></infRec></retEnviNFe>",
       {{"situacao", "103"},
        {"descricaoSituacao", "Lote recebido com sucesso"},
        {"recibo", "431000012345678"}}},
      {"recibo de MDF-e com protocolo",
       LerRetornoRecibo,
       "<retMDFe><cStat>100</cStat><xMotivo>Autorizado</xMotivo><protMDFe><infProt>"
       "<chMDFe>M1</chMDFe><dhRecbto>2024-05-10T08:01:02-03:00</dhRecbto><nProt>951</nProt>"
       "</infProt></protMDFe></retMDFe>",
       {{"situacao", "100"},
        {"descricaoSituacao", "Autorizado"},
        {"chaveAcesso", "M1"},
        {"protocolo", "951"},
        {"dataAutorizacao", "10/05/2024 08:01:02"}}},
      {"consulta com protNFe",
       LerRetornoSefaz,
       std::string("<retConsSitNFe versao=\"4.00\"") + kNs +
           "><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><cStat>100</cStat>"
           "<xMotivo>Autorizado o uso da NF-e</xMotivo><cUF>43</cUF><chNFe>" +
           k1 + "</chNFe>" + ProtNFe(k1, "100", "143240000000001") + "</retConsSitNFe>",
       {{"situacao", "100"},
        {"descricaoSituacao", "Autorizado o uso da NF-e"},
        {"chaveAcesso", k1},
        {"protocolo", "143240000000001"},
        {"dataAutorizacao", "10/05/2024 14:30:00"}}},
      {"manifestação do destinatário",
       LerRetornoSefaz,
       "<retEnvEvento><idLote>1</idLote><cStat>128</cStat><xMotivo>Lote de Evento Processado"
       "</xMotivo><retEvento><infEvento><cStat>573</cStat><xMotivo>Rejeição: Duplicidade de "
       "Evento</xMotivo><chNFe>K4</chNFe></infEvento></retEvento></retEnvEvento>",
       {{"situacao", "573"}, {"descricaoSituacao", "Rejeição: Duplicidade de Evento"}}},
      {"consulta com retCancNFe",
       LerRetornoSefaz,
       "<retConsSitNFe><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>"
       "<retCancNFe><infCanc><chNFe>K2</chNFe><dhRecbto>2023-01-02T03:04:05</dhRecbto>"
       "<nProt>777</nProt></infCanc></retCancNFe></retConsSitNFe>",
       {{"situacao", "101"},
        {"descricaoSituacao", "Cancelamento homologado"},
        {"chaveAcesso", "K2"},
        {"protocoloCancelamento", "777"},
        {"dataCancelamento", "02/01/2023 03:04:05"}}},
      {"consulta com evento de cancelamento",
       LerRetornoSefaz,
       "<retConsSitNFe><cStat>101</cStat><xMotivo>Cancelada</xMotivo><procEventoNFe>"
       "<evento/><retEvento><infEvento><cStat>135</cStat><chNFe>K3</chNFe>"
       "<tpEvento>110110</tpEvento><dhRegEvento>2024-01-01T00:00:00-03:00</dhRegEvento>"
       "<nProt>1</nProt></infEvento></retEvento></procEventoNFe><procEventoNFe><evento/>"
       "<retEvento><infEvento><cStat>135</cStat><chNFe>K3</chNFe><tpEvento>110111</tpEvento>"
       "<dhRegEvento>2024-05-11T09:00:00-03:00</dhRegEvento><nProt>888</nProt></infEvento>"
       "</retEvento></procEventoNFe></retConsSitNFe>",
       {{"situacao", "101"},
        {"descricaoSituacao", "Cancelada"},
        {"chaveAcesso", "K3"},
        {"protocoloCancelamento", "888"},
        {"dataCancelamento", "11/05/2024 09:00:00"}}},
      {"encerramento de MDF-e",
       LerRetornoSefaz,
       "<retConsSitMDFe><cStat>132</cStat><xMotivo>Encerrado</xMotivo><procEventoMDFe>"
       "<eventoMDFe/><retEventoMDFe><infEvento><cStat>135</cStat><chMDFe>M9</chMDFe>"
       "<tpEvento>110112</tpEvento><dhRegEvento>2024-05-12T10:00:00-03:00</dhRegEvento>"
       "<nProt>999</nProt></infEvento></retEventoMDFe></procEventoMDFe></retConsSitMDFe>",
       {{"situacao", "132"},
        {"descricaoSituacao", "Encerrado"},
        {"chaveAcesso", "M9"},
        {"protocoloEncerramento", "999"},
        {"dataEncerramento", "12/05/2024 10:00:00"}}},
      {"cancelamento de NF-e", LerRetornoEvento, cancelamento, cancelada},
      {"cancelamento de NF-e no resultado do kit", LerRetornoEvento,
       "<nfeResultMsg>" + cancelamento + "</nfeResultMsg>", cancelada},
      {"evento de CT-e pelo retEvento",
       LerRetornoEventoCTe,
       "<retEventoCTe versao=\"3.00\"><infEvento><cStat>135</cStat><xMotivo>Registrado"
       "</xMotivo><chCTe>C1</chCTe><dhRegEvento>2024-05-14T01:02:03-03:00</dhRegEvento>"
       "<nProt>555</nProt></infEvento></retEventoCTe>",
       {{"situacao", "135"},
        {"descricaoSituacao", "Registrado"},
        {"chaveAcesso", "C1"},
        {"protocolo", "555"},
        {"dataAutorizacao", "14/05/2024 01:02:03"}}},
      {"cancelamento de CT-e",
       LerRetornoEvento,
       "<retEventoCTe><infEvento><cStat>135</cStat><xMotivo>Registrado</xMotivo>"
       "<chCTe>C2</chCTe><dhRegEvento>2024-05-15T01:02:03-03:00</dhRegEvento>"
       "<nProt>556</nProt></infEvento></retEventoCTe>",
       {{"codigoRetorno", "135"},
        {"descricaoRetorno", "Registrado"},
        {"chaveAcesso", "C2"},
        {"protocoloCancelamento", "556"},
        {"dataCancelamento", "15/05/2024 01:02:03"}}},
      {"inutilização",
       LerRetornoInutilizacao,
       std::string("<retInutNFe versao=\"4.00\"") + kNs +
           "><infInut><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><cStat>102</cStat>"
           "<xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>43</cUF>"
           "<dhRecbto>2024-05-16T16:17:18-03:00</dhRecbto><nProt>143240000000100</nProt>"
           "</infInut></retInutNFe>",
       {{"codigoRetorno", "102"},
        {"descricaoRetorno", "Inutilizacao de numero homologado"},
        {"dataAutorizacao", "16/05/2024 16:17:18"},
        {"protocolo", "143240000000100"}}},
      {"documento autorizado",
       LerRetornoConsultaDFe,
       std::string("<nfeProc versao=\"4.00\"") + kNs + "><NFe/>" +
           ProtNFe(k1, "100", "143240000000001") + "</nfeProc>",
       {{"situacao", "100"},
        {"descricaoSituacao", "Autorizado o uso da NF-e"},
        {"chaveAcesso", k1},
        {"protocolo", "143240000000001"},
        {"dataAutorizacao", "10/05/2024 14:30:00"}}},
      // A cancelled NF-e: the answer says 101, its authorisation protocol still 100.
      {"consulta de NF-e cancelada",
       LerRetornoConsultaDFe,
       std::string("<retConsSitNFe versao=\"4.00\"") + kNs +
           "><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><cStat>101</cStat>"
           "<xMotivo>Cancelamento de NF-e homologado</xMotivo><cUF>43</cUF>"
           "<dhRecbto>2024-05-12T09:00:00-03:00</dhRecbto><chNFe>" +
           k1 + "</chNFe>" + ProtNFe(k1, "100", "143240000000001") + "</retConsSitNFe>",
       {{"situacao", "101"},
        {"descricaoSituacao", "Cancelamento de NF-e homologado"},
        {"chaveAcesso", k1},
        {"protocolo", "143240000000001"},
        {"dataAutorizacao", "10/05/2024 14:30:00"}}},
      {"resumo distribuído",
       LerRetornoConsultaDFe,
       "<resNFe><chNFe>K7</chNFe><nProt>12</nProt><cSitNFe>1</cSitNFe></resNFe>",
       {{"situacao", "1"}}},
  };
  for (const Caso& c : casos) {
    TRetornoManager r;
    c.parser(c.xml, r);
    EXPECT_EQ(Preenchidos(r), c.esperado) << c.nome;
    rtl::TStringList linhas;
    linhas.SetText(c.xml);
    EXPECT_EQ(r.XML.Text(), linhas.Text()) << c.nome;
  }
}

TEST(RetornosSefazTest, BatchReceiptFillsOneEntryPerDocumentInOrder) {
  const std::string resposta =
      std::string("<retConsReciNFe versao=\"4.00\"") + kNs +
      "><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><nRec>431000012345678</nRec><cStat>104</cStat>"
      "<xMotivo>Lote processado</xMotivo><cUF>43</cUF>"
      "<dhRecbto>2024-05-10T14:30:05-03:00</dhRecbto>" +
      ProtNFe("K1", "100", "P1") + ProtNFe("K2", "110", "P2") + ProtNFe("K3", "100", "P3") +
      "</retConsReciNFe>";
  TRetornoRecibo tres;
  LerRetornoReciboNFe(resposta, 3, tres);
  EXPECT_EQ(tres.nRec, "431000012345678");
  EXPECT_EQ(tres.cStat, "104");
  EXPECT_EQ(tres.xMotivo, "Lote processado");
  EXPECT_EQ(tres.dhRecbto, "10/05/2024 14:30:05");
  EXPECT_EQ(tres.cUF, "");
  ASSERT_EQ(tres.protNFe.size(), 3u);
  const char* chaves[] = {"K1", "K2", "K3"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tres.protNFe[i].chaveAcesso, chaves[i]);
    EXPECT_EQ(tres.protNFe[i].dataAutorizacao, "10/05/2024 14:30:00");
    EXPECT_FALSE(tres.protNFe[i].XML.Text().empty());
  }
  EXPECT_EQ(tres.protNFe[1].situacao, "110");
  EXPECT_EQ(tres.protNFe[1].protocolo, "P2");

  TRetornoRecibo dois;
  LerRetornoReciboNFe(resposta, 2, dois);
  ASSERT_EQ(dois.protNFe.size(), 2u);
  EXPECT_EQ(dois.protNFe[0].chaveAcesso, "K1");
  EXPECT_EQ(dois.protNFe[1].chaveAcesso, "K2");

  // A batch answered before processing: entries sized, none filled.
  TRetornoRecibo emProcesso;
  LerRetornoReciboNFe("<retConsReciNFe><cStat>105</cStat></retConsReciNFe>", 2, emProcesso);
  ASSERT_EQ(emProcesso.protNFe.size(), 2u);
  EXPECT_EQ(emProcesso.protNFe[0].chaveAcesso, "");
  EXPECT_EQ(emProcesso.cStat, "105");
}

TEST(RetornosSefazTest, DistributionKeepsTheLastDocument) {
  std::string doc = "x";
  LerDocZipDistribuicao(
      "<retDistDFeInt><cStat>138</cStat><loteDistDFeInt><docZip NSU=\"1\">AAA</docZip>"
      "<docZip NSU=\"2\">BBB</docZip></loteDistDFeInt></retDistDFeInt>",
      doc);
  EXPECT_EQ(doc, "BBB");
  LerDocZipDistribuicao("<retDistDFeInt><cStat>137</cStat></retDistDFeInt>", doc);
  EXPECT_EQ(doc, "");
}

TEST(RetornosSefazTest, MalformedAnswersAndDtdsAreRefused) {
  const char* ruins[] = {
      "<retConsStatServ><cStat>107</cStat>",
      "<!DOCTYPE r [<!ENTITY x \"107\">]><retConsStatServ><cStat>&x;</cStat></retConsStatServ>",
      "<!DOCTYPE retConsStatServ SYSTEM \"file:///etc/passwd\"><retConsStatServ/>",
  };
  for (const char* xml : ruins) {
    TRetornoManager r;
    EXPECT_THROW(LerRetornoStatusServico(xml, r), xml::EDOMParseError) << xml;
    EXPECT_EQ(r.situacao, "");
    TRetornoRecibo rr;
    EXPECT_THROW(LerRetornoReciboNFe(xml, 1, rr), xml::EDOMParseError) << xml;
  }
  // No root element: the record stays as it was.
  TRetornoManager r;
  r.situacao = "antes";
  LerRetornoSefaz("  ", r);
  EXPECT_EQ(r.situacao, "antes");
  EXPECT_TRUE(r.XML.Text().empty());
}

// The authority's published answers and the situation each leaves a document in; a code this
// routine does not know, and no code read at all, leave it in typing.
TEST(RetornosSefazTest, StatusCodesGiveTheSituationLetter) {
  struct Caso {
    int cStat;
    const char* letra;
    const char* significado;
  } casos[] = {
      {100, "A", "uso autorizado"},
      {101, "C", "cancelamento homologado"},
      {110, "G", "uso denegado"},
      {132, "E", "encerramento de MDF-e homologado"},
      {204, "P", "duplicidade: o documento já está na base"},
      {656, "X", "consumo indevido"},
      {999, "D", "rejeição por erro não catalogado"},
      {217, "D", "NF-e não consta na base (desconhecido desta rotina)"},
      {0, "D", "nenhum código lido"},
  };
  for (const Caso& c : casos) {
    std::string s = "?";
    RetornaSituacaoCStat(c.cStat, s);
    EXPECT_EQ(s, c.letra) << c.cStat << " " << c.significado;
  }
}

TEST(RetornosSefazTest, AuthorityDateTimesAndMarkers) {
  const std::pair<const char*, const char*> datas[] = {
      {"2024-05-10T14:30:00-03:00", "10/05/2024 14:30:00"},
      {"2024-05-10T14:30:00", "10/05/2024 14:30:00"},
      {"2024-05-10", "10/05/2024 "},
      {"2024-05", "/05/2024 "},
  };
  for (const auto& [entrada, saida] : datas) {
    std::string s;
    ConverteDataHoraSefaz(entrada, s);
    EXPECT_EQ(s, saida) << entrada;
  }

  const std::string texto = "<ret><cStat>135</cStat><xMotivo>ok</xMotivo><cStat>1</cStat></ret>";
  struct {
    const char* inicio;
    const char* fim;
    const char* esperado;
  } marcas[] = {
      {"<cStat", "</cStat", "135"},
      {"<cStat>", "</cStat", "35"},  // a closing bracket in the marker costs a character
      {"<nProt", "</nProt", ""},
      {"<xMotivo", "</xMotivo", "ok"},
  };
  for (const auto& m : marcas) {
    std::string s = "lixo";
    ExtraiTextoEntre(texto, m.inicio, m.fim, s);
    EXPECT_EQ(s, m.esperado) << m.inicio;
  }
}

TEST(RetornosSefazTest, EventDateTimeCarriesTheStateZone) {
  std::string s;
  FormataDataHoraUTC("-03:00", s, rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0));
  EXPECT_EQ(s, "2024-05-10T14:30:00-03:00");
  FormataDataHoraUTC("", s, rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0));
  EXPECT_EQ(s, "2024-05-10T14:30:00");
}

}  // namespace
