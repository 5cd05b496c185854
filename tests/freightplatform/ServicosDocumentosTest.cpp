// The freight platform's NF-e, CT-e and MDF-e services: their types as the cargo service's
// contracts where they share them, their counts, the records the integration fills and reads
// (the NF-e token, the protocols, a page of CT-e with XML and PDF, the MDF-e), and the calls it
// makes against the fake platform.
#include <gtest/gtest.h>

#include <set>

#include "freightplatform/TransporteMultiCTe.h"
#include "freightplatform/WSCTe.h"
#include "freightplatform/WSMDFe.h"
#include "freightplatform/WSNFe.h"
#include "platform/net/Base64.h"
#include "tests/support/FakePlataformaFrete.h"

namespace {

using namespace multicte;
using namespace multicte::servicos;
using testsupport::FakePlataformaFrete;
using testsupport::TRespostaPlataforma;

void Registra() {
  RegistraNFe();
  RegistraCTe();
  RegistraMDFe();
}

TEST(ServicosDocumentos, TypesOfEachService) {
  struct {
    const TTiposServico& tipos;
    int registros, listas, enumeracoes;
  } const casos[] = {{kTiposNFe, 87, 30, 50}, {kTiposCTe, 119, 49, 62}, {kTiposMDFe, 47, 17, 32}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipos.nome);
    EXPECT_EQ(c.tipos.quantidadeRegistros, c.registros);
    EXPECT_EQ(c.tipos.quantidadeListas, c.listas);
    EXPECT_EQ(c.tipos.quantidadeEnumeracoes, c.enumeracoes);
    // A service alone registers twice its contracts as classes, and finds every array type its
    // records' array elements need.
    TRegistroTipos tipos(TAjustesNamespaces{}, TDescricaoPublicada{});
    tipos.Registra(c.tipos);
    EXPECT_TRUE(tipos.Problemas().empty()) << tipos.Problemas().front();
    EXPECT_EQ(tipos.ClassesRegistradas(), 2 * c.registros);
    EXPECT_EQ(tipos.TiposRegistrados(), c.listas + c.enumeracoes);
  }
  // What the services share with the cargo service is its contract, not a copy.
  EXPECT_EQ(&Protocolos4::kContrato, &cargas::Protocolos4::kContrato);
  EXPECT_EQ(&CTe4::kContrato, &cargas::CTe4::kContrato);
  // All of them together: each shared contract registered once.
  TRegistroTipos todos(TAjustesNamespaces{}, TDescricaoPublicada{});
  for (const TTiposServico* s : {&cargas::kTiposCargas, &kTiposNFe, &kTiposCTe, &kTiposMDFe})
    todos.Registra(*s);
  std::set<std::string> classes;
  for (const auto& c : todos.Classes()) EXPECT_TRUE(classes.insert(c.classe).second) << c.classe;
}

TEST(ServicosDocumentos, TheTwoNotaFiscalTypesAreKeptApart) {
  const TOperacaoInfo& remover = *kServicoNFe.Operacao("RemoverNotaFiscal");
  EXPECT_EQ(remover.parametros[0].registro->ns, TNs::WebService_Carga);
  for (const char* op :
       {"InformarNotasFiscaisPorNumeroControle", "InformarDadosContabeisNotaFiscal"})
    EXPECT_EQ(kServicoNFe.Operacao(op)->parametros[0].registro->ns, TNs::Embarcador_NFe) << op;
  EXPECT_EQ(kServicoNFe.Operacao("IntegrarDadosNotasFiscais")->parametros[1].registro->ns,
            TNs::Embarcador_NFe);
  EXPECT_NE(remover.parametros[0].registro,
            kServicoNFe.Operacao("IntegrarDadosNotasFiscais")->parametros[1].registro);
  EXPECT_EQ(kServicoNFe.quantidade, 34);
  EXPECT_EQ(kServicoCTe.quantidade, 42);
  EXPECT_EQ(kServicoMDFe.quantidade, 11);
  // The stream parameters are bytes, not nillable.
  const TParametroInfo& arquivo = kServicoNFe.Operacao("EnviarArquivoXMLNFe")->parametros[0];
  EXPECT_EQ(arquivo.tipo, TTipoParametro::Bytes);
  EXPECT_FALSE(arquivo.anulavel);
  // BuscarCTesPorCarga's parameters in their order.
  const TOperacaoInfo& ctes = *kServicoCTe.Operacao("BuscarCTesPorCarga");
  ASSERT_EQ(ctes.quantidade, 4);
  const char* nomes[] = {"protocoloIntegracaoCarga", "tipoDocumentoRetorno", "inicio", "limite"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(ctes.parametros[i].nome, nomes[i]);
}

TEST(ServicosDocumentos, TheRecordsTheIntegrationFills) {
  // A token set to the first value of its enumeration is written all the same; unset, not.
  TokenNF2 token;
  token.Set_Token("TOKEN-NF-001");
  EXPECT_EQ(XmlRegistro(token).find("TipoNotaFiscalIntegrada"), std::string::npos);
  token.Set_TipoNotaFiscalIntegrada(TipoNotaFiscalIntegrada::Faturamento);
  EXPECT_NE(XmlRegistro(token).find(
                "<TipoNotaFiscalIntegrada>Faturamento</TipoNotaFiscalIntegrada><Token>"),
            std::string::npos);
  // The protocols with exactly their two children, in order.
  Protocolos4 p;
  p.Set_protocoloIntegracaoPedido(40211);
  p.Set_protocoloIntegracaoCarga(8812);
  EXPECT_EQ(XmlRegistro(p),
            "<Protocolos xmlns=\"http://schemas.datacontract.org/2004/07/"
            "Dominio.ObjetosDeValor.WebService.Carga\" "
            "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><protocoloIntegracaoCarga>8812"
            "</protocoloIntegracaoCarga><protocoloIntegracaoPedido>40211"
            "</protocoloIntegracaoPedido></Protocolos>");
}

// A CT-e as the platform returns it with its XML and PDF.
std::string CTe(int numero, const std::string& pdf, bool protocolos) {
  return "<t:CTe><t:Chave>43260387234156000115570010000" + std::to_string(10000 + numero) +
         "1000000000</t:Chave><t:DataEmissao>16/03/2026 08:00:00</t:DataEmissao><t:Numero>" +
         std::to_string(numero) + "</t:Numero><t:PDF>" + net::Base64Encode(pdf) + "</t:PDF>" +
         (protocolos ? "<t:ProtocolosDePedidos xmlns:b=\"http://schemas.microsoft.com/2003/10/"
                       "Serialization/Arrays\"><b:int>40211</b:int></t:ProtocolosDePedidos>"
                     : "") +
         "<t:Serie>1</t:Serie><t:SituacaoCTeSefaz>Autorizada</t:SituacaoCTeSefaz><t:XML>"
         "&lt;cteProc/&gt;</t:XML></t:CTe>";
}

TEST(ServicosDocumentos, ThePlatformsDocumentsReadBack) {
  FakePlataformaFrete plataforma;
  Registra();
  std::string pdf("%PDF-1.4\n\x00\x01\xff\xfe conteúdo", 24);
  TRespostaPlataforma pagina;
  pagina.ObjetoXml = "<Itens xmlns=\"http://schemas.datacontract.org/2004/07/SGT.WebService\">" +
                     CTe(101, pdf, true) + CTe(102, "x", false) +
                     "</Itens><NumeroTotalDeRegistro>5</NumeroTotalDeRegistro>";
  TRespostaPlataforma semItens;
  semItens.ObjetoXml = "<a:NumeroTotalDeRegistro>0</a:NumeroTotalDeRegistro>";
  plataforma.Responde("BuscarCTesPorCarga", pagina);
  plataforma.Responde("BuscarCTesPorCarga", semItens);
  TRespostaPlataforma mdfe;
  mdfe.ObjetoXml =
      "<a:Itens><m:MDFe><m:Chave>43260387234156000115580010000000011000000019</m:Chave>"
      "<m:Numero>1</m:Numero><m:PDF>" +
      net::Base64Encode("%PDF-1.4 mdfe") + "</m:PDF><m:Serie>1</m:Serie></m:MDFe></a:Itens>";
  plataforma.Responde("BuscarMDFesPorCarga", mdfe);
  TRespostaPlataforma semObjeto;
  semObjeto.Objeto = TRespostaPlataforma::TObjeto::Ausente;
  plataforma.Responde("EnviarArquivoXMLNFe", semObjeto);

  TTrocaMultiCTe troca;
  auto cte = NewCTeServiceProxy(false, plataforma.Url() + "/CTe.svc",
                                CriarTransporteMultiCTe("tk", troca));
  auto r = cte->BuscarCTesPorCarga(8812, TipoDocumentoRetorno::Todos, 0, 3);
  ASSERT_NE(r->Objeto(), nullptr);
  const auto itens = r->Objeto()->Itens();
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 5);
  EXPECT_EQ(net::Base64Decode(itens[0]->PDF()), pdf);
  EXPECT_EQ(itens[0]->XML(), "<cteProc/>");
  EXPECT_EQ(itens[0]->ProtocolosDePedidos(), std::vector<int32_t>{40211});
  EXPECT_EQ(itens[0]->SituacaoCTeSefaz(), SituacaoCTeSefaz::Autorizada);
  EXPECT_TRUE(itens[1]->ProtocolosDePedidos().empty());
  EXPECT_FALSE(itens[1]->ProtocolosDePedidos_Specified());
  auto vazia = cte->BuscarCTesPorCarga(8812, TipoDocumentoRetorno::Todos, 0, 3);
  EXPECT_TRUE(vazia->Objeto()->Itens().empty());
  EXPECT_FALSE(vazia->Objeto()->Itens_Specified());

  auto m = NewMDFeServiceProxy(false, plataforma.Url() + "/MDFe.svc",
                               CriarTransporteMultiCTe("tk", troca))
               ->BuscarMDFesPorCarga(8812, TipoDocumentoRetorno::PDF, 0, 0);
  ASSERT_EQ(m->Objeto()->Itens().size(), 1u);
  const MDFe2& documento = *m->Objeto()->Itens()[0];
  EXPECT_EQ(net::Base64Decode(documento.PDF()), "%PDF-1.4 mdfe");
  EXPECT_EQ(documento.StatusMDFe(), StatusMDFe::Todos);
  EXPECT_FALSE(documento.StatusMDFe_Specified());
  // The three integers of the call went although 0.
  const std::string op = plataforma.Chamadas().back().OperacaoXml();
  for (const char* e : {"<protocoloIntegracaoCarga>8812<", "<inicio>0</inicio>",
                        "<limite>0</limite>", "<tipoDocumentoRetorno>PDF</tipoDocumentoRetorno>"})
    EXPECT_NE(op.find(e), std::string::npos) << e << "\n" << op;

  auto enviado =
      NewNFeServiceProxy(false, plataforma.Url() + "/NFe.svc", CriarTransporteMultiCTe("tk", troca))
          ->EnviarArquivoXMLNFe("<nfeProc/>");
  EXPECT_EQ(enviado->Objeto(), "");
  EXPECT_FALSE(enviado->Objeto_Specified());
  // The file travelled as Base64 in the message-stream namespace.
  EXPECT_NE(plataforma.Chamadas().back().OperacaoXml().find(
                "<arquivo xmlns:a=\"http://schemas.microsoft.com/Message\">" +
                net::Base64Encode("<nfeProc/>") + "</arquivo>"),
            std::string::npos)
      << plataforma.Chamadas().back().OperacaoXml();
}

}  // namespace
