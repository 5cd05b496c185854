// The load record as the integration sends it with AdicionarCarga: the request's body against a
// golden file, exactly the nineteen elements the integration sets in wire order, the product
// and driver items in their own namespaces; and a load read back from a BuscarCarga reply.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>

#include "freightplatform/WSCargas.h"
#include "tests/freightplatform/CargaIntegracaoExemplo.h"
#include "tests/freightplatform/Gabarito.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;

const std::string kRaiz = "http://schemas.datacontract.org/2004/07/";

std::string Legivel(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) return "not XML: " + xml;
  std::ostringstream s;
  doc.document_element().print(s, "  ");
  return s.str();
}

std::vector<std::string> Filhos(pugi::xml_node n) {
  std::vector<std::string> r;
  for (pugi::xml_node c : n.children()) r.push_back(c.name());
  return r;
}

// The namespace URI of an element, through the declarations in scope.
std::string UriDe(pugi::xml_node n) {
  const std::string nome = n.name();
  const size_t p = nome.find(':');
  const std::string atributo = p == std::string::npos ? "xmlns" : "xmlns:" + nome.substr(0, p);
  for (pugi::xml_node a = n; a; a = a.parent())
    if (pugi::xml_attribute d = a.attribute(atributo.c_str())) return d.value();
  return "";
}

std::vector<std::string> Locais(pugi::xml_node n) {
  std::vector<std::string> r;
  for (pugi::xml_node c : n.children()) {
    const std::string nome = c.name();
    r.push_back(nome.substr(nome.find(':') + 1));
  }
  return r;
}

std::string Requisicao(const CargaIntegracao2* carga) {
  const TOperacaoInfo* op = kServicoCargas.Operacao("AdicionarCarga");
  return EscreveRequisicao(kServicoCargas, *op, {TValorParametro::Registro(carga)}).corpo;
}

TEST(CargaIntegracao, AdicionarCargaAsTheIntegrationFillsIt) {
  auto carga = testefp::CargaExemplo(3, true, false);
  const std::string xml = Requisicao(carga.get());
  const std::string legivel = Legivel(xml);
  EXPECT_EQ(testefp::Gabarito("adicionar_carga.xml", legivel), legivel);

  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(xml.c_str()));
  pugi::xml_node op = d.document_element();
  EXPECT_STREQ(op.name(), "AdicionarCarga");
  EXPECT_STREQ(op.attribute("xmlns").value(), "http://tempuri.org/");
  pugi::xml_node parametro = op.first_child();
  EXPECT_STREQ(parametro.name(), "cargaIntegracao");
  EXPECT_EQ(parametro.attribute("xmlns:a").value(),
            kRaiz + "Dominio.ObjetosDeValor.WebService.Carga");
  const std::vector<std::string> esperados = {"a:Destinatario",
                                              "a:Distancia",
                                              "a:FecharCargaAutomaticamente",
                                              "a:Filial",
                                              "a:ModeloVeicular",
                                              "a:Motoristas",
                                              "a:NumeroCarga",
                                              "a:NumeroPedidoEmbarcador",
                                              "a:OrdemEntrega",
                                              "a:PesoBruto",
                                              "a:PesoLiquido",
                                              "a:Produtos",
                                              "a:Remetente",
                                              "a:TipoCargaEmbarcador",
                                              "a:TipoOperacao",
                                              "a:TipoPagamento",
                                              "a:TipoTomador",
                                              "a:TransportadoraEmitente",
                                              "a:Veiculo"};
  EXPECT_EQ(Filhos(parametro), esperados);
  EXPECT_STREQ(parametro.child("a:FecharCargaAutomaticamente").child_value(), "false");
  EXPECT_STREQ(parametro.child("a:TipoPagamento").child_value(), "Pago");
  EXPECT_STREQ(parametro.child("a:TipoTomador").child_value(), "Remetente");
  // The Produto items in the order namespace, the Motorista items in the load namespace.
  pugi::xml_node produtos = parametro.child("a:Produtos");
  ASSERT_EQ(Locais(produtos), (std::vector<std::string>{"Produto", "Produto", "Produto"}));
  for (pugi::xml_node p : produtos.children())
    EXPECT_EQ(UriDe(p), kRaiz + "Dominio.ObjetosDeValor.Embarcador.Pedido");
  EXPECT_EQ(Locais(produtos.first_child()),
            (std::vector<std::string>{
                "Altura", "CodigoGrupoProduto", "CodigoProduto", "DescricaoGrupoProduto",
                "DescricaoProduto", "Largura", "MetroCubito", "PesoLiquidoUnitario", "PesoUnitario",
                "ProdutoLotes", "Quantidade", "UnidadeMedida", "ValorUnitario"}));
  for (pugi::xml_node p : produtos.children())
    EXPECT_TRUE(p.find_child([](pugi::xml_node n) {
                   return std::string(n.name()).ends_with(":ProdutoLotes");
                 })
                    .first_child()
                    .empty());
  pugi::xml_node motoristas = parametro.child("a:Motoristas");
  ASSERT_EQ(Locais(motoristas), std::vector<std::string>{"Motorista"});
  EXPECT_EQ(UriDe(motoristas.first_child()), kRaiz + "Dominio.ObjetosDeValor.Embarcador.Carga");
  EXPECT_EQ(Locais(motoristas.first_child()), std::vector<std::string>{"CPF"});
  // "Conceição" byte for byte in UTF-8.
  EXPECT_NE(xml.find("Concei\xc3\xa7\xc3\xa3o Carnes"), std::string::npos);
}

TEST(CargaIntegracao, WithoutADriverMotoristasIsLeftOut) {
  auto carga = testefp::CargaExemplo(1, false, true);
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(Requisicao(carga.get()).c_str()));
  pugi::xml_node parametro = d.document_element().first_child();
  EXPECT_FALSE(parametro.child("a:Motoristas"));
  EXPECT_EQ(Filhos(parametro).size(), 18u);
  EXPECT_STREQ(parametro.child("a:FecharCargaAutomaticamente").child_value(), "true");
}

TEST(CargaIntegracao, LoadsOfABuscarCargaReply) {
  CargaIntegracao2 c;
  c.Set_ProtocoloCotacao(int64_t{5000000000});
  c.Set_NumeroCarga("31245");
  TEscritorXml w;
  w.Registro("CargaIntegracao", TNs::WebService_Carga, &c, false);
  TLeitura leitura;
  auto lido = LeRegistroXml(w.Texto(), CargaIntegracao2::kContrato, leitura);
  const auto& carga = static_cast<const CargaIntegracao2&>(*lido);
  EXPECT_EQ(carga.ProtocoloCotacao(), int64_t{5000000000});
  // An omitted enumeration reads as its first value, and absent.
  EXPECT_EQ(carga.SituacaoCarga(), SituacaoCarga::NaLogistica);
  EXPECT_FALSE(carga.SituacaoCarga_Specified());
  EXPECT_FALSE(carga.Veiculo_Specified());
  // The days of the week travel as DiaSemana items of the shippers' enumerations.
  c.Set_DiasRestricaoEntrega({DiaSemana::Sabado, DiaSemana::Domingo});
  const std::string xml = XmlRegistro(c);
  EXPECT_NE(xml.find("<DiasRestricaoEntrega xmlns:a=\"" + kRaiz +
                     "Dominio.ObjetosDeValor.Embarcador.Enumeradores\"><a:DiaSemana>Sabado"
                     "</a:DiaSemana><a:DiaSemana>Domingo</a:DiaSemana></DiasRestricaoEntrega>"),
            std::string::npos)
      << xml;
  auto dias = LeRegistroXml(xml, CargaIntegracao2::kContrato, leitura);
  EXPECT_EQ(static_cast<const CargaIntegracao2&>(*dias).DiasRestricaoEntrega(),
            (std::vector<DiaSemana>{DiaSemana::Sabado, DiaSemana::Domingo}));
}

}  // namespace
