// Replies read into records: every element found goes through its setter, nil gives no value,
// what the contract does not declare is skipped, an enumeration name the list lacks leaves the
// element unset with a warning, and replies that are no XML, carry a DTD, hold values of the
// wrong form or nest without end are refused with a Portuguese message.
#include <gtest/gtest.h>

#include "freightplatform/TiposCargas.h"
#include "freightplatform/XmlRegistros.h"

namespace {

using namespace multicte;
using namespace multicte::cargas;

const std::string kFrota =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota";
const std::string kCarga =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga";
const std::string kXsiDecl = "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"";

template <class T>
std::unique_ptr<T> Le(const std::string& xml, TLeitura& leitura) {
  std::unique_ptr<TRegistro> r = LeRegistroXml(xml, T::kContrato, leitura);
  return std::unique_ptr<T>(static_cast<T*>(r.release()));
}

TEST(LeituraRegistros, WhatIsWrittenReadsBack) {
  Veiculo4 v;
  v.Set_Placa("IWT4F21");
  v.Set_Ativo(false);
  v.Set_CapacidadeKG(0);
  v.Set_CapacidadeMaximaTanque(TDecimal::DeTexto("600.50"));
  v.Set_TipoCarroceria(TipoCarroceria::Todos);
  auto reboque = std::make_unique<Veiculo4>();
  reboque->Set_Placa("IXA1B22");
  auto proprietario = std::make_unique<Proprietario2>();
  proprietario->Set_ValorValePedagio(TDecimal::DeTexto("0.10"));
  reboque->Set_Proprietario(std::move(proprietario));
  std::vector<std::unique_ptr<Veiculo4>> reboques;
  reboques.push_back(std::move(reboque));
  reboques.push_back(nullptr);
  v.Set_Reboques(std::move(reboques));
  v.Set_Transportador(nullptr);
  const std::string xml = XmlRegistro(v);

  TLeitura leitura;
  auto lido = Le<Veiculo4>(xml, leitura);
  EXPECT_TRUE(leitura.avisos.empty());
  // All but the nil carrier, which reads as no value and is no longer written.
  std::string semTransportador = xml;
  semTransportador.erase(semTransportador.find("<Transportador i:nil=\"true\"/>"), 29);
  EXPECT_EQ(XmlRegistro(*lido), semTransportador);
  EXPECT_TRUE(lido->Ativo_Specified());
  EXPECT_FALSE(lido->Ativo());
  EXPECT_EQ(lido->CapacidadeMaximaTanque()->Texto(), "600.50");
  EXPECT_EQ(lido->TipoCarroceria(), TipoCarroceria::Todos);
  ASSERT_EQ(lido->Reboques().size(), 2u);
  EXPECT_EQ(lido->Reboques()[0]->Placa(), "IXA1B22");
  EXPECT_EQ(lido->Reboques()[0]->Proprietario()->ValorValePedagio()->Texto(), "0.10");
  EXPECT_EQ(lido->Reboques()[1], nullptr);
  EXPECT_EQ(lido->Transportador(), nullptr);
  EXPECT_FALSE(lido->Transportador_Specified());
  EXPECT_FALSE(lido->Renavam_Specified());
}

TEST(LeituraRegistros, UnknownElementAndEnumerationNameLeaveTheRestRead) {
  const std::string xml = "<Veiculo xmlns=\"" + kFrota + "\" " + kXsiDecl +
                          " xmlns:x=\"urn:outro\">"
                          "<Ativo>true</Ativo>"
                          "<CorDaCabine>azul</CorDaCabine>"
                          "<x:Extra><Placa>NAO</Placa></x:Extra>"
                          "<Placa>IWT4F21</Placa>"
                          "<TipoCarroceria>Basculante</TipoCarroceria>"
                          "<TipoVeiculo>Reboque</TipoVeiculo>"
                          "</Veiculo>";
  TLeitura leitura;
  auto v = Le<Veiculo4>(xml, leitura);
  EXPECT_TRUE(v->Ativo());
  EXPECT_EQ(v->Placa(), "IWT4F21");
  EXPECT_EQ(v->TipoVeiculo(), TipoVeiculo::Reboque);
  EXPECT_FALSE(v->TipoCarroceria_Specified());
  ASSERT_EQ(leitura.avisos.size(), 1u);
  EXPECT_NE(leitura.avisos[0].find("TipoCarroceria"), std::string::npos) << leitura.avisos[0];
  EXPECT_NE(leitura.avisos[0].find("Basculante"), std::string::npos) << leitura.avisos[0];
}

TEST(LeituraRegistros, ElementsOutOfOrderAndPrefixesOfAnyName) {
  const std::string xml = "<q:Motorista xmlns:q=\"" + kCarga +
                          "\">"
                          "<q:tipoMotorista>Proprio</q:tipoMotorista>"
                          "<q:CPF>52998224725</q:CPF>"
                          "<q:Ativo>1</q:Ativo>"
                          "</q:Motorista>";
  TLeitura leitura;
  auto m = Le<Motorista6>(xml, leitura);
  EXPECT_EQ(m->CPF(), "52998224725");
  EXPECT_EQ(m->tipoMotorista(), TipoMotorista::Proprio);
  EXPECT_TRUE(m->Ativo());
}

TEST(LeituraRegistros, NilGivesNoValue) {
  const std::string xml = "<Motorista xmlns=\"" + kCarga + "\" " + kXsiDecl +
                          "><Ativo i:nil=\"true\"/><CPF i:nil=\"true\"/>"
                          "<Endereco i:nil=\"true\"/><ListaContatos i:nil=\"true\"/>"
                          "<Nome></Nome></Motorista>";
  TLeitura leitura;
  auto m = Le<Motorista6>(xml, leitura);
  EXPECT_FALSE(m->Ativo_Specified());
  EXPECT_FALSE(m->CPF_Specified());
  EXPECT_FALSE(m->Endereco_Specified());
  EXPECT_FALSE(m->ListaContatos_Specified());
  // An empty element is an empty text, and present.
  EXPECT_TRUE(m->Nome_Specified());
  EXPECT_EQ(m->Nome(), "");
}

TEST(LeituraRegistros, ValuesOfTheWrongFormAreRefused) {
  struct {
    const char* elemento;
    const char* texto;
  } const casos[] = {
      {"AnoFabricacao", "dois mil"},
      {"AnoFabricacao", "4294967296"},
      {"AnoFabricacao", ""},
      {"Ativo", "sim"},
      {"CapacidadeMaximaTanque", "1e3"},
      {"CapacidadeMaximaTanque", "12,5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.elemento) + "=" + c.texto);
    const std::string xml = "<Veiculo xmlns=\"" + kFrota + "\"><" + c.elemento + ">" + c.texto +
                            "</" + c.elemento + "></Veiculo>";
    TLeitura leitura;
    try {
      Le<Veiculo4>(xml, leitura);
      ADD_FAILURE() << "read";
    } catch (const EContrato& e) {
      EXPECT_NE(std::string(e.what()).find(c.elemento), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Resposta da plataforma"), std::string::npos);
    }
  }
  // Dates of the lot must be xs:dateTime.
  const std::string lote =
      "<Lote xmlns=\"http://schemas.datacontract.org/2004/07/"
      "Dominio.ObjetosDeValor.Embarcador.NFe\"><DataValidade>10/09/2026"
      "</DataValidade></Lote>";
  TLeitura leitura;
  EXPECT_THROW(Le<Lote2>(lote, leitura), EContrato);
}

TEST(LeituraRegistros, UntrustedTextIsRefused) {
  TLeitura leitura;
  const std::string dtd =
      "<?xml version=\"1.0\"?><!DOCTYPE Veiculo [<!ENTITY x \"y\">]>"
      "<Veiculo xmlns=\"" +
      kFrota + "\"><Placa>&x;</Placa></Veiculo>";
  EXPECT_THROW(Le<Veiculo4>(dtd, leitura), EContrato);
  EXPECT_THROW(Le<Veiculo4>("<Veiculo><Placa>", leitura), EContrato);
  EXPECT_THROW(Le<Veiculo4>("", leitura), EContrato);
  // A border crossing whose other side nests a hundred times.
  std::string fundo =
      "<Fronteira xmlns=\"http://schemas.datacontract.org/2004/07/"
      "Dominio.ObjetosDeValor.Embarcador.Logistica\">";
  for (int i = 0; i < 100; ++i) fundo += "<FronteiraOutroLado>";
  for (int i = 0; i < 100; ++i) fundo += "</FronteiraOutroLado>";
  fundo += "</Fronteira>";
  EXPECT_THROW(Le<Fronteira2>(fundo, leitura), EContrato);
}

TEST(LeituraRegistros, DatesKeepFractionAndZone) {
  for (const char* texto :
       {"2026-03-16T08:00:00", "2026-03-16T08:00:00.1234567-03:00", "2026-12-31T23:59:59Z"})
    EXPECT_EQ(TDataHora::DeTexto(texto).Texto(), texto);
  for (const char* invalido : {"2026-02-30T00:00:00", "2026-03-16", "2026-03-16T25:00:00",
                               "2026-03-16T08:00:00+3", "16/03/2026 08:00"})
    EXPECT_THROW(TDataHora::DeTexto(invalido), EContrato) << invalido;
  const TDataHora d = TDataHora::DeTexto("2026-03-16T08:30:15.250");
  int h, n, s, ms;
  rtl::DecodeTime(d.Valor(), h, n, s, ms);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(n, 30);
  EXPECT_EQ(s, 15);
  EXPECT_EQ(ms, 250);
}

}  // namespace
