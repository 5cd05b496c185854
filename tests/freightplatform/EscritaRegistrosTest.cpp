// The cargo service's records on the wire: small records of each group against golden files
// (elements in declaration order, optional ones only once set, nil where nillable, nested
// records and array items in their own namespaces), exact decimals and dates, the secret of
// the company record masked in log copies, and the values the writer refuses.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <sstream>

#include "freightplatform/TiposCargas.h"
#include "freightplatform/XmlRegistros.h"
#include "tests/freightplatform/Gabarito.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;

// The written XML indented for the golden file (the content as written, element by element).
std::string Legivel(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) return "not XML: " + xml;
  std::ostringstream s;
  doc.document_element().print(s, "  ");
  return s.str();
}

std::unique_ptr<ModeloVeicular2> Modelo(const char* codigo, const char* descricao,
                                        TipoModeloVeicularCarga tipo) {
  auto m = std::make_unique<ModeloVeicular2>();
  m->Set_CodigoIntegracao(codigo);
  m->Set_Descricao(descricao);
  m->Set_TipoModeloVeicular(tipo);
  return m;
}

std::unique_ptr<Veiculo4> Reboque(const char* placa, const char* renavam) {
  auto r = std::make_unique<Veiculo4>();
  r->Set_Ativo(true);
  r->Set_TipoVeiculo(TipoVeiculo::Reboque);
  r->Set_TipoRodado(TipoRodado::NaoAplicavel);
  r->Set_TipoCarroceria(TipoCarroceria::FechadaBau);
  r->Set_Placa(placa);
  r->Set_Renavam(renavam);
  r->Set_RNTC("45990112");
  r->Set_CapacidadeKG(27000);
  r->Set_UF("RS");
  r->Set_ModeloVeicular(Modelo("SR3", "Semirreboque 3 eixos", TipoModeloVeicularCarga::Reboque));
  return r;
}

std::unique_ptr<Endereco2> Endereco(const char* cidade, int ibge) {
  auto e = std::make_unique<Endereco2>();
  e->Set_Bairro("Centro");
  e->Set_CEP("95900000");
  auto c = std::make_unique<Localidade2>();
  c->Set_Descricao(cidade);
  c->Set_IBGE(ibge);
  e->Set_Cidade(std::move(c));
  e->Set_InscricaoEstadual("0960012346");
  e->Set_Logradouro("Rua Júlio de Castilhos");
  e->Set_Numero("1200");
  return e;
}

struct TCaso {
  const char* nome;
  std::function<std::unique_ptr<TRegistro>()> monta;
  TDestinoEscrita destino = TDestinoEscrita::Fio;
};

const TCaso kCasos[] = {
    // Set to 0, false and "": written with that value; everything else absent.
    {"veiculo_valores_zero.xml",
     [] {
       auto v = std::make_unique<Veiculo4>();
       v->Set_Placa("");
       v->Set_CapacidadeKG(0);
       v->Set_Ativo(false);
       return v;
     }},
    // Nothing set: an empty element.
    {"anexo_vazio.xml", [] { return std::make_unique<Anexo2>(); }},
    // A nillable record element set without a record: nil. CPFCNPJ before Cliente (capitals
    // first), TipoPessoa by name.
    {"pessoa_endereco_nulo.xml",
     [] {
       auto p = std::make_unique<Pessoa2>();
       p->Set_TipoPessoa(TipoPessoa::Juridica);
       p->Set_Endereco(nullptr);
       p->Set_Cliente(true);
       p->Set_CPFCNPJ("11222333000181");
       return p;
     }},
    // The traction unit with two trailers: RNTC before Reboques and Renavam; the trailers'
    // records and models in their own namespaces; an attachment item of another namespace.
    {"veiculo_reboques.xml",
     [] {
       auto v = std::make_unique<Veiculo4>();
       v->Set_Ativo(true);
       v->Set_TipoVeiculo(TipoVeiculo::Tracao);
       v->Set_TipoRodado(TipoRodado::CavaloMecanico);
       v->Set_TipoCarroceria(TipoCarroceria::NaoAplicavel);
       v->Set_TipoPropriedadeVeiculo(TipoPropriedadeVeiculo::Terceiros);
       v->Set_Placa("IWT4F21");
       v->Set_Renavam("01234567890");
       v->Set_RNTC("45990112");
       v->Set_CapacidadeKG(0);
       v->Set_UF("RS");
       v->Set_ModeloVeicular(Modelo("CM6X2", "Cavalo 6x2", TipoModeloVeicularCarga::Tracao));
       std::vector<std::unique_ptr<Veiculo4>> reboques;
       reboques.push_back(Reboque("IXA1B22", "00987654321"));
       reboques.push_back(Reboque("IXA1B23", "00987654322"));
       v->Set_Reboques(std::move(reboques));
       auto anexo = std::make_unique<Anexo2>();
       anexo->Set_Nome("crlv");
       anexo->Set_Extensao("pdf");
       std::vector<std::unique_ptr<Anexo2>> anexos;
       anexos.push_back(std::move(anexo));
       v->Set_Anexos(std::move(anexos));
       return v;
     }},
    // Plain-string items in the serialization-arrays namespace.
    {"tipo_carga_cnpjs.xml",
     [] {
       auto t = std::make_unique<TipoCargaEmbarcador2>();
       t->Set_CodigoIntegracao("CONG");
       t->Set_Descricao("Carne congelada");
       t->Set_CNPJsDoTipoCargaNoEmbarcador({"11222333000181", "45321098000117"});
       return t;
     }},
    // A sender as the integration fills it: the address in the locality namespace, its city
    // in the value-objects namespace; "Júlio" in UTF-8.
    {"pessoa_remetente.xml",
     [] {
       auto p = std::make_unique<Pessoa2>();
       p->Set_AtualizarEnderecoPessoa(true);
       p->Set_CPFCNPJ("45321098000117");
       p->Set_CodigoAtividade(3);
       p->Set_Endereco(Endereco("Lajeado", 4311403));
       p->Set_NomeFantasia("Frigorífico Vale do Taquari");
       p->Set_NumeroCartaoCIOT("");
       p->Set_RGIE("0960012346");
       p->Set_RazaoSocial("Frigorífico Vale do Taquari Ltda.");
       p->Set_TipoPessoa(TipoPessoa::Juridica);
       return p;
     }},
    // The certificate's password of a company written for a log: masked.
    {"empresa_senha_log.xml",
     [] {
       auto e = std::make_unique<Empresa4>();
       e->Set_CNPJ("87234156000115");
       e->Set_InscricaoEstadual("0960054324");
       e->Set_Inscricao_ST("0960099999");
       e->Set_SenhaCertificado("s3gr3d0");
       e->Set_StatusEmail(false);
       return e;
     },
     TDestinoEscrita::Log},
    // Exact decimals and dates: the digits as given, never through a double.
    {"lote_decimal_data.xml",
     [] {
       auto l = std::make_unique<Lote2>();
       l->Set_NumeroLote("L2603-17");
       l->Set_QuantidadeLote(TDecimal::DeTexto("12345678901234567.125"));
       l->Set_DataFabricacao(TDataHora::De(rtl::EncodeDateTime(2026, 3, 10, 6, 30, 0)));
       l->Set_DataValidade(TDataHora::DeTexto("2026-09-10T00:00:00-03:00"));
       return l;
     }},
    // anyType items with their types; a double code.
    {"cliente_cidades.xml",
     [] {
       auto c = std::make_unique<Cliente2>();
       c->Set_Cidades({TVariante::Texto("Lajeado"), TVariante::Inteiro(4311403), TVariante{}});
       c->Set_Codigo(1045.5);
       c->Set_TipoArea(TipoArea::Raio);
       return c;
     }},
    // The driver the integration sends: only CPF, lower-case tipoMotorista last.
    {"motorista_cpf.xml",
     [] {
       auto m = std::make_unique<Motorista6>();
       m->Set_CPF("52998224725");
       m->Set_tipoMotorista(TipoMotorista::Terceiro);
       return m;
     }},
};

TEST(EscritaRegistros, GoldenFiles) {
  for (const TCaso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    const std::string xml = XmlRegistro(*c.monta(), c.destino);
    const std::string legivel = Legivel(xml);
    EXPECT_EQ(testefp::Gabarito(c.nome, legivel), legivel);
  }
}

TEST(EscritaRegistros, NamespacesOfItemsAndNestedRecords) {
  auto v = kCasos[3].monta();
  const std::string xml = XmlRegistro(*v);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  auto uri = [&](pugi::xml_node n) {
    std::string prefixo;
    const std::string nome = n.name();
    if (size_t p = nome.find(':'); p != std::string::npos) prefixo = nome.substr(0, p);
    const std::string atributo = prefixo.empty() ? "xmlns" : "xmlns:" + prefixo;
    for (pugi::xml_node a = n; a; a = a.parent())
      if (pugi::xml_attribute d = a.attribute(atributo.c_str())) return std::string(d.value());
    return std::string();
  };
  const std::string raiz = "http://schemas.datacontract.org/2004/07/";
  pugi::xml_node veiculo = doc.document_element();
  EXPECT_EQ(uri(veiculo), raiz + "Dominio.ObjetosDeValor.Embarcador.Frota");
  pugi::xml_node anexos = veiculo.first_child();
  EXPECT_STREQ(anexos.name(), "Anexos");
  EXPECT_EQ(uri(anexos), raiz + "Dominio.ObjetosDeValor.Embarcador.Frota");
  EXPECT_EQ(uri(anexos.first_child()), raiz + "Dominio.ObjetosDeValor.Embarcador.Carga");
  EXPECT_EQ(uri(anexos.first_child().first_child()),
            raiz + "Dominio.ObjetosDeValor.Embarcador.Carga");
  // The elements in declaration order, as the table has them.
  std::vector<std::string> nomes;
  for (pugi::xml_node n : veiculo.children()) nomes.push_back(n.name());
  const std::vector<std::string> esperados = {"Anexos",
                                              "Ativo",
                                              "CapacidadeKG",
                                              "ModeloVeicular",
                                              "Placa",
                                              "RNTC",
                                              "Reboques",
                                              "Renavam",
                                              "TipoCarroceria",
                                              "TipoPropriedadeVeiculo",
                                              "TipoRodado",
                                              "TipoVeiculo",
                                              "UF"};
  EXPECT_EQ(nomes, esperados);
}

TEST(EscritaRegistros, SecretReachesTheWireButNoLog) {
  Empresa4 e;
  e.Set_SenhaCertificado("s3gr3d0");
  TEscritorXml fio;
  fio.Registro("Empresa", e.TipoRegistro().ns, &e, false);
  EXPECT_NE(fio.Texto().find(">s3gr3d0<"), std::string::npos);
  EXPECT_EQ(fio.Segredos(), std::vector<std::string>{"s3gr3d0"});
  const std::string log = XmlRegistro(e, TDestinoEscrita::Log);
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos);
  EXPECT_NE(log.find(">***<"), std::string::npos);
}

TEST(EscritaRegistros, DecimalsAreExact) {
  struct {
    double valor;
    const char* texto;
  } const casos[] = {
      {0.1, "0.1"}, {1234.5, "1234.5"}, {-0.0, "0"}, {27000, "27000"}, {1e-7, "0.0000001"}};
  for (const auto& c : casos) EXPECT_EQ(TDecimal::DeDouble(c.valor).Texto(), c.texto);
  for (const char* valido : {"-12.50", "+3", ".5", "7.", "0"})
    EXPECT_EQ(TDecimal::DeTexto(valido).Texto(), valido);
  for (const char* invalido : {"", "1e5", "1,5", "--1", ".", "1.2.3", "NaN"})
    EXPECT_THROW(TDecimal::DeTexto(invalido), EContrato) << invalido;
}

TEST(EscritaRegistros, RefusesWhatTheWireCannotCarry) {
  // A position taken from a database column outside the list: the error names both.
  Veiculo4 v;
  v.Set_TipoCarroceria(static_cast<TipoCarroceria>(9));
  try {
    XmlRegistro(v);
    FAIL() << "written";
  } catch (const EContrato& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("TipoCarroceria"), std::string::npos) << m;
    EXPECT_NE(m.find("9"), std::string::npos) << m;
  }
  // A control character XML 1.0 cannot hold.
  Veiculo4 w;
  w.Set_Placa(std::string("ABC\x01", 4));
  EXPECT_THROW(XmlRegistro(w), EContrato);
  // A carriage return survives as a character reference.
  Veiculo4 x;
  x.Set_XTexto("a\r\nb & <c>");
  EXPECT_NE(XmlRegistro(x).find("a&#xD;\nb &amp; &lt;c&gt;"), std::string::npos);
}

TEST(EscritaRegistros, RecordOfAnotherContractIsRefused) {
  Pessoa2 p;
  EXPECT_THROW(p.DefineRegistro(Pessoa2::k_Endereco, std::make_unique<Localidade2>()), EContrato);
  EXPECT_THROW(p.DefineTexto(Pessoa2::k_CodigoAtividade, "3"), EContrato);
  EXPECT_THROW(p.DefineInteiro(Pessoa2::k_CodigoAtividade, int64_t{1} << 40), EContrato);
}

TEST(EscritaRegistros, NewRecordHoldsZeroValuesAndNoFlag) {
  Veiculo4 v;
  EXPECT_EQ(v.Placa(), "");
  EXPECT_EQ(v.CapacidadeKG(), 0);
  EXPECT_FALSE(v.Ativo());
  EXPECT_EQ(v.ModeloVeicular(), nullptr);
  EXPECT_EQ(v.CapacidadeMaximaTanque(), nullptr);
  EXPECT_TRUE(v.Reboques().empty());
  EXPECT_EQ(v.TipoCarroceria(), TipoCarroceria::NaoAplicavel);
  for (int i = 0; i < v.TipoRegistro().quantidade; ++i) EXPECT_FALSE(v.Especificado(i)) << i;
  v.Set_Placa("IWT4F21");
  EXPECT_TRUE(v.Placa_Specified());
  EXPECT_FALSE(v.Renavam_Specified());
}

}  // namespace
