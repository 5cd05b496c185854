#include "edoc/manager/U_CEP.h"

#include <limits>

#include "edoc/manager/WS_CEP.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/net/Http.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

std::string CepComHifen(const std::string& cep) {
  if (cep.size() < 6) return cep;
  return cep.substr(0, 5) + "-" + cep.substr(5);
}

TF_CEP::TF_CEP(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_CEP");
  SetCaption("Pesquisa CEP");
  SetBorderStyle(bsSingle);
  SetBounds(0, 0, 700, 460);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  B_Localizar = NovoBotaoFerramenta(this, f.ToolBar1, "B_Localizar", "&Localizar", "Localizar");
  B_OK = NovoBotaoFerramenta(this, f.ToolBar1, "B_OK", "&OK", "OK");
  B_Cancela = NovoBotaoFerramenta(this, f.ToolBar1, "B_Cancela", "&Cancela", "Cancela");
  B_Localizar->OnClick = [this](TObject* s) { B_LocalizarClick(s); };
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };

  Menu = new TPopupMenu(this);
  Menu->SetName("Menu");
  SetPopupMenu(Menu);
  auto item = [this](const std::string& nome, const std::string& texto, TShortCut atalho,
                     std::function<void(TObject*)> acao) {
    auto* i = new TMenuItem(this);
    i->SetName(nome);
    i->SetCaption(texto);
    i->SetShortCut(atalho);
    i->OnClick = std::move(acao);
    Menu->Items()->Add(i);
  };
  item("Localizar1", "&Localizar", ShortCut(VK_F3, {}), [this](TObject* s) { B_LocalizarClick(s); });
  item("OK1", "OK", ShortCut(VK_RETURN, {}), [this](TObject* s) { B_OKClick(s); });
  item("Cancela1", "Cancela", ShortCut(VK_ESCAPE, {}), [this](TObject* s) { B_CancelaClick(s); });

  auto campo = [this](const std::string& rotulo, const std::string& nome, int x, int y, int w) {
    controles::Rotulo(this, this, rotulo, x, y, w);
    TEdit* e = controles::Campo(this, this, nome, x, y + 18, w);
    e->SetCharCase(ecUpperCase);
    return e;
  };
  edtMunic = campo("Município", "edtMunic", 12, 48, 260);
  edtUf = campo("UF", "edtUf", 284, 48, 40);
  edtUf->SetMaxLength(2);
  edtEnd = campo("Endereço", "edtEnd", 12, 92, 360);
  edtBairro = campo("Bairro", "edtBairro", 384, 92, 200);
  controles::Rotulo(this, this, "Limitar ao máximo", 340, 48, 120);
  spnLimite = new TSpinEdit(this);
  spnLimite->SetName("spnLimite");
  spnLimite->SetParent(this);
  spnLimite->SetBounds(340, 66, 80, 22);
  spnLimite->SetMinValue(std::numeric_limits<int>::min());
  spnLimite->SetMaxValue(std::numeric_limits<int>::max());
  spnLimite->SetValue(30);

  Q_Resultado = Own<data::TMemoryTable>(this, "Q_Resultado", "TQuery");
  Q_Resultado->FieldDefs().Add("Cep", data::ftString, 9);
  Q_Resultado->FieldDefs().Add("Endereco", data::ftString, 100);
  Q_Resultado->FieldDefs().Add("Bairro", data::ftString, 100);
  Q_Resultado->FieldDefs().Add("Municipio", data::ftString, 100);
  Q_Resultado->FieldDefs().Add("Uf", data::ftString, 2);
  Q_Resultado->CreateDataSet();
  DS_Resultado = Own<data::TDataSource>(this, "DS_Resultado", "TDataSource");
  DS_Resultado->SetDataSet(Q_Resultado);

  controles::Rotulo(this, this, "Resultados", 12, 136, 120);
  grdResultado = new TDBGrid(this);
  grdResultado->SetName("grdResultado");
  grdResultado->SetParent(this);
  grdResultado->SetBounds(12, 154, 676, 294);
  grdResultado->SetReadOnly(true);
  grdResultado->SetDataSource(DS_Resultado);
  grdResultado->AddColumn("Cep", "CEP", 80);
  grdResultado->AddColumn("Endereco", "Endereco", 250);
  grdResultado->AddColumn("Bairro", "Bairro", 130);
  grdResultado->AddColumn("Municipio", "Municipio", 140);
  grdResultado->AddColumn("Uf", "UF", 40);
  grdResultado->OnDblClick = [this](TObject* s) { B_OKClick(s); };
}

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

int TF_CEP::Consulta(const std::string& pCEP) {
  if (pCEP.size() != 9 || pCEP[5] != '-') return -1;
  try {
    Inicializa();
    const std::string digitos = pCEP.substr(0, 5) + pCEP.substr(6);
    auto proxy = NewZLTCepServiceProxy(false, "");
    const std::string info = InformacaoSessao();
    const CepStructArray r = proxy->ConsultaCep(TokenRequisicaoCep(), digitos, info);
    if (r.empty()) return -1;
    const CepStruct& c = r.front();
    Dados.CodigoMunicipio = c.cod_munic;
    Dados.CEP = CepComHifen(c.cep);
    Dados.Endereco = c.endereco;
    Dados.UF = c.uf;
    Dados.Municipio = c.nome_munic;
    Dados.Bairro = c.bairro;
    SincronizaTabelas();
    return 0;
  } catch (const net::ENetError& e) {
    net::Log(net::TLogLevel::Error, "Consulta CEP: " + net::DescricaoFalha(e) + ".");
    net::Log(net::TLogLevel::Debug, std::string("Consulta CEP: ") + e.what());
    return 9;
  } catch (const std::exception& e) {
    net::Log(net::TLogLevel::Error, std::string("Consulta CEP: ") + e.what());
    return 9;
  }
}

void TF_CEP::SincronizaTabelas() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ID_CIDADE FROM ZELTA_FIN.CIDADE WHERE UF = :UF AND DESCRICAO = :DESCRICAO");
  q.ParamByName("UF")->SetAsString(Dados.UF);
  q.ParamByName("DESCRICAO")->SetAsString(Dados.Municipio);
  q.Open();
  if (!q.Eof()) {
    Dados.IDCidade = q.Fields()[0]->AsFloat();
  } else {
    const std::string codigo = rtl::Trim(Dados.CodigoMunicipio);
    const double ibge = rtl::StrToFloat(codigo);  // a code that is no number fails the look-up
    Dados.IDCidade = static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_CIDADE"));
    data::TQuery ins(&Database1());
    ins.SetSQLText(
        "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)\n"
        "VALUES (:ID, :ID, :DESCRICAO, :UF, :IBGE)");
    ins.ParamByName("ID")->SetAsFloat(Dados.IDCidade);
    ins.ParamByName("DESCRICAO")->SetAsString(Dados.Municipio);
    ins.ParamByName("UF")->SetAsString(Dados.UF);
    ins.ParamByName("IBGE")->SetAsFloat(ibge);
    ins.ExecSQL();
  }
  // The postal-code table holds the eight digits.
  const std::string oito = ApenasDigitos(Dados.CEP);
  data::TQuery c(&Database1());
  c.SetSQLText("SELECT COUNT(*) FROM ZELTA_FIN.CEP WHERE CEP = :CEP");
  c.ParamByName("CEP")->SetAsString(oito);
  c.Open();
  if (c.Fields()[0]->AsInteger() > 0) return;
  data::TQuery ins(&Database1());
  ins.SetSQLText(
      "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)\n"
      "VALUES (:CEP, :LOGRADOURO, :CIDADE, :BAIRRO)");
  ins.ParamByName("CEP")->SetAsString(oito);
  ins.ParamByName("LOGRADOURO")->SetAsString(Dados.Endereco);
  ins.ParamByName("CIDADE")->SetAsFloat(Dados.IDCidade);
  ins.ParamByName("BAIRRO")->SetAsString(Dados.Bairro);
  ins.ExecSQL();
}

void TF_CEP::B_LocalizarClick(TObject*) {
  auto proxy = NewZLTCepServiceProxy(false, "");
  const std::string info = InformacaoSessao();
  const CepStructArray r =
      proxy->ConsultaEndereco(TokenRequisicaoCep(), edtEnd->Text(), edtBairro->Text(),
                              edtMunic->Text(), edtUf->Text(), spnLimite->Value(), info);
  Q_Resultado->EmptyTable();
  for (const CepStruct& c : r) {
    Q_Resultado->Append();
    Q_Resultado->FieldByName("Cep")->SetAsString(CepComHifen(c.cep));
    Q_Resultado->FieldByName("Endereco")->SetAsString(c.endereco);
    Q_Resultado->FieldByName("Bairro")->SetAsString(c.bairro);
    Q_Resultado->FieldByName("Municipio")->SetAsString(c.nome_munic);
    Q_Resultado->FieldByName("Uf")->SetAsString(c.uf);
    Q_Resultado->Post();
  }
  Q_Resultado->First();
  if (grdResultado->CanFocus()) grdResultado->SetFocus();
}

void TF_CEP::B_OKClick(TObject*) { SetModalResult(mrOk); }
void TF_CEP::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

int TF_CEP::Pesquisa() {
  if (ShowModal() != mrOk) return -2;
  if (Q_Resultado->IsEmpty()) return -1;
  return Consulta(Q_Resultado->FieldByName("Cep")->AsString());
}
