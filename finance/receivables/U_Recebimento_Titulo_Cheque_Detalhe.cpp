#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <cmath>

#include "finance/receivables/LeituraCheque.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/ParametroLeitor.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr const char* kVencimentoPassado =
    "Data de vencimento não pode ser menor que a data atual!";

// Packets of the cheque reader: STX "<" … ":" ETX.
constexpr const char* kInicioPacote = "\x02<";
constexpr const char* kFimPacote = ":\x03";

bool Um(const rtl::Variant& v) {
  return !v.IsNull() && v.AsFloat() == 1;
}

}  // namespace

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(
    TF_Recebimento_Titulo_Cheque& janela)
    : TF_DetailGrid2(&janela), janela_(janela) {
  SetName("F_Recebimento_Titulo_Cheque_Detalhe");
  SetCaption("Detalhe Recebimento Cheque");
  SetClientWidth(560);
  SetClientHeight(420);
  SetPosition(poScreenCenter);
  using controles::Rotulo;
  data::TDataSource* ds = janela.DS_Cheque_Pre;
  auto campo = [this, ds](const char* nome, const char* rotulo, const char* coluna, int y,
                          int largura) {
    if (*rotulo) Rotulo(this, this, rotulo, 12, y + 3);
    return controles::Ligado<TDBEdit>(this, this, nome, ds, coluna, 130, y, largura);
  };
  auto texto = [this, ds](const char* nome, const char* coluna, int x, int y, int largura) {
    return controles::Ligado<TDBText>(this, this, nome, ds, coluna, x, y + 3, largura, 16);
  };
  DBEditBanco = campo("DBEditBanco", "Banco", "CODIGO_BANCO", 50, 60);
  b_banco = controles::Pesquisa(this, this, "b_banco", 194, 50);
  DBTextBanco = texto("DBTextBanco", "BANCO", 224, 50, 320);
  DBEditAgencia = campo("DBEditAgencia", "Agência", "CODIGO_AGENCIA", 78, 60);
  DBEditConta = campo("DBEditConta", "Conta", "NUMERO_CONTA", 106, 110);
  DBEditCheque = campo("DBEditCheque", "Cheque", "NUMERO_CHEQUE", 134, 110);
  DBEditCodBarra = campo("DBEditCodBarra", "Código de Barras", "CODIGO_BARRA", 162, 260);
  b_codbarra = controles::Botao(this, this, "b_codbarra", "...", 394, 160, 30);
  DBEditValor = campo("DBEditValor", "Valor", "VALOR", 190, 110);
  DBEditVencimentoOriginal =
      campo("DBEditVencimentoOriginal", "Vencimento Original", "VENCIMENTO_ORIGINAL", 218, 110);
  DBEditVencimento = campo("DBEditVencimento", "Vencimento", "VENCIMENTO", 246, 110);
  DBEditCliente = campo("DBEditCliente", "Sacado", "CODIGO_CLIENTE", 274, 80);
  LabelCliente = Rotulo(this, this, "LabelCliente", "", 218, 277, 330);
  Label_Empenho = Rotulo(this, this, "Label_Empenho", "Empenho", 12, 305, 110);
  DBEditEmpenho = campo("DBEditEmpenho", "", "CODIGO_EMPENHO", 302, 80);
  DBTextEmpenho = texto("DBTextEmpenho", "EMPENHO", 218, 302, 330);
  DBEditPortador = campo("DBEditPortador", "Portador", "PORTADOR", 330, 260);
  DBEditEspecie = campo("DBEditEspecie", "Espécie", "CODIGO_ESPECIE", 358, 60);
  b_especie = controles::Pesquisa(this, this, "b_especie", 194, 358);
  DBTextEspecie = texto("DBTextEspecie", "DESCRICAO_ESPECIE", 224, 358, 320);
  b_configurar = controles::Botao(this, this, "b_configurar", "Configurar", 436, 388, 110);
  ComLed1 = new TComLed(this);
  ComLed1->SetName("ComLed1");
  ComLed1->SetParent(this);
  ComLed1->SetBounds(412, 394, 14, 14);
  ComLed1->SetShowHint(true);
  ComLed1->SetHint("Leitor Desativado");
  // Design values of the reader's port, kept where the parameters name none.
  ComPort1 = new TComPort(this);
  ComPort1->SetName("ComPort1");
  ComPort1->SetPort("COM2");
  ComPort1->SetBaudRate(br2400);
  ComPort1->SetDataBits(dbSeven);
  ComPort1->SetParity(prNone);
  ComPort1->SetStopBits(sbOneStopBit);
  ComPort1->SetFlowControl(fcNone);
  ComLed1->SetComPort(ComPort1);
  ComLed1->OnChange = [this](TObject*, bool acesa) {
    ComLed1->SetHint(acesa ? "Leitor Ativado" : "Leitor Desativado");
  };
  ComDataPacket1 = new TComDataPacket(this);
  ComDataPacket1->SetName("ComDataPacket1");
  ComDataPacket1->SetComPort(ComPort1);
  ComDataPacket1->OnPacket = [this](TObject*, const std::string& p) {
    // Only the cheque being entered takes a reading.
    if (Active()) ComDataPacket1Packet(p);
  };

  DBEditBanco->OnExit = [this](TObject*) { DBEditBancoExit(); };
  DBEditBanco->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_banco->Enabled()) b_banco->Click();
  };
  b_banco->OnClick = [this](TObject*) { b_bancoClick(); };
  DBEditEspecie->OnExit = [this](TObject*) { DBEditEspecieExit(); };
  DBEditEspecie->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_especie->Enabled()) b_especie->Click();
  };
  b_especie->OnClick = [this](TObject*) { b_especieClick(); };
  DBEditCodBarra->OnExit = [this](TObject*) { DBEditCodBarraExit(); };
  b_codbarra->OnClick = [this](TObject*) {
    DBEditCodBarra->SetReadOnly(false);
    if (DBEditCodBarra->CanFocus()) DBEditCodBarra->SetFocus();
  };
  DBEditVencimentoOriginal->OnExit = [this](TObject*) { DBEditVencimentoOriginalExit(); };
  DBEditVencimento->OnExit = [this](TObject*) { DBEditVencimentoExit(); };
  b_configurar->OnClick = [this](TObject*) { b_configurarClick(); };
  FirstTabField = DBEditBanco;
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
  if (ComPort1->Connected()) ComPort1->Close();
}

data::TDataSet& TF_Recebimento_Titulo_Cheque_Detalhe::Cheque() const {
  return *janela_.Q_Cheque_Pre;
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::Inserindo() const {
  return janela_.operacao == "N";
}

void TF_Recebimento_Titulo_Cheque_Detalhe::MostraCliente() {
  LabelCliente->SetCaption(BuscaValor("ZELTA_FIN.Cliente", "razao_social", "codigo_cliente",
                                      Cheque().FieldByName("CODIGO_CLIENTE")->Value())
                               .AsString());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEditBanco;
  TF_DetailGrid2::FormShow(Sender);
  Label_Empenho->SetCaption([] {
    const rtl::Variant p = LeConfiguracao("PLANO_CONTAS_UNIFICADO");
    return p.IsNull() || p.AsFloat() == 0;
  }()
                                ? "Empenho"
                                : "Conta Contábil");
  data::TDataSet& c = Cheque();
  data::TQuery& w = *janela_.recebimento.Q_Recebimento_Titulo;
  if (Inserindo() && (c.State() == data::dsInsert || c.State() == data::dsEdit)) {
    if (!w.IsEmpty()) {
      c.FieldByName("CODIGO_CLIENTE")->SetValue(w.FieldByName("CODIGO_CLIENTE")->Value());
      c.FieldByName("CODIGO_EMPENHO")->SetValue(w.FieldByName("CODIGO_EMPENHO")->Value());
    }
    c.FieldByName("NUMERO_COBRANCA")->SetAsFloat(0);
    if (mostra_valor) c.FieldByName("VALOR")->SetAsFloat(janela_.TotalLiquido());
  }
  c.FieldByName("EMPENHO")->SetValue(BuscaValor("ZELTA_GER.Empenho", "descricao", "codigo_empenho",
                                                c.FieldByName("CODIGO_EMPENHO")->Value()));
  MostraCliente();
  // One cheque pays several titles; several cheques pay only one.
  if (janela_.QuantidadeTrabalho() < 2 || janela_.v_total_cheques_inserido < 1) {
    janela_.SpeedButton1->SetEnabled(true);
    B_Novo->SetEnabled(true);
  } else if (Inserindo()) {
    if (c.State() == data::dsInsert) c.Cancel();
    janela_.SpeedButton1->SetEnabled(false);
    Close();
    return;
  } else {
    B_Novo->SetEnabled(false);
  }
  utiliza_leitor_cheque = Um(LeConfiguracao("UTILIZA_LEITOR_CHEQUE")) ? 1 : 0;
  const bool leitor = utiliza_leitor_cheque == 1;
  b_configurar->SetVisible(leitor);
  ComLed1->SetVisible(leitor);
  for (TDBEdit* e : {DBEditBanco, DBEditAgencia, DBEditConta, DBEditCheque}) e->SetReadOnly(leitor);
  b_banco->SetEnabled(!leitor);
  if (!leitor) {
    DBEditCodBarra->SetReadOnly(true);
    b_codbarra->SetEnabled(false);
    return;
  }
  try {
    ConfiguraLeitor();
    const bool digitado = Tipo_Leitor == "L";
    DBEditCodBarra->SetReadOnly(!digitado);
    b_codbarra->SetEnabled(!digitado);
  } catch (const std::exception&) {
    DBEditCodBarra->SetReadOnly(false);
    b_codbarra->SetEnabled(false);
  }
  if (DBEditCodBarra->CanFocus()) DBEditCodBarra->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
  const std::unique_ptr<data::TQuery> q = ParametroLeitor();
  Tipo_Leitor = q->Eof() ? "" : q->FieldByName("TIPO_LEITOR")->AsString();
  if (q->Eof() || Tipo_Leitor != "S") return;
  try {
    if (ComPort1->Connected()) ComPort1->Close();
    AplicaParametroLeitor(*ComPort1, *q);
    ComDataPacket1->StartString = kInicioPacote;
    ComDataPacket1->StopString = kFimPacote;
    ComPort1->Open();
  } catch (const rtl::Exception&) {
    MessageDlg(kErroAberturaLeitor, mtError, {mbOK});
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const std::string& linha) {
  try {
    LeLinha(linha);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    MessageDlg("Erro na leitura do cheque!", mtError, {mbOK});
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::LeLinha(const std::string& linha) {
  data::TDataSet& c = Cheque();
  // The reader is outside input: a line that does not fit fills nothing.
  const std::optional<TLeituraCheque> l = LeLinhaCheque(linha);
  if (!l) {
    MessageDlg(kCodigoBarraChequeInvalido, mtError, {mbOK});
    return;
  }
  if (c.State() != data::dsInsert && c.State() != data::dsEdit) c.Edit();
  c.FieldByName("CODIGO_BANCO")->SetAsString(l->banco);
  DBEditBancoExit();
  c.FieldByName("CODIGO_AGENCIA")->SetAsString(l->agencia);
  c.FieldByName("NUMERO_CHEQUE")->SetAsString(l->cheque);
  c.FieldByName("NUMERO_CONTA")->SetAsString(l->conta);
  c.FieldByName("CODIGO_BARRA")->SetAsString(l->codigoBarra);
  if (DBEditVencimentoOriginal->Enabled() && DBEditVencimentoOriginal->CanFocus())
    DBEditVencimentoOriginal->SetFocus();
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::DBEditCodBarraExit() {
  data::TDataSet& c = Cheque();
  codigoRecusado_ = false;
  const std::string texto = rtl::Trim(DBEditCodBarra->Text());
  if (utiliza_leitor_cheque == 1 && !DBEditCodBarra->ReadOnly() && !texto.empty()) {
    if (!LeLinhaCheque(texto)) {
      MessageDlg(kCodigoBarraChequeInvalido, mtError, {mbOK});
      codigoRecusado_ = true;
      if (DBEditCodBarra->CanFocus()) DBEditCodBarra->SetFocus();
      return false;
    }
    ComDataPacket1Packet(texto);
  }
  const std::string codigo = c.FieldByName("CODIGO_BARRA")->AsString();
  if (Inserindo() && !codigo.empty() && codigo.size() != 30) {
    MessageDlg(kCodigoBarraChequeInvalido, mtError, {mbOK});
    codigoRecusado_ = true;
    if (DBEditCodBarra->CanFocus()) DBEditCodBarra->SetFocus();
    return false;
  }
  if (b_codbarra->Enabled()) DBEditCodBarra->SetReadOnly(true);
  return true;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ConfereCodigoBarra() {
  data::TDataSet& c = Cheque();
  const std::string codigo = c.FieldByName("CODIGO_BARRA")->AsString();
  if (c.State() != data::dsInsert || codigo.empty() || LeLinhaCheque(codigo)) return;
  if (!codigoRecusado_) MessageDlg(kCodigoBarraChequeInvalido, mtError, {mbOK});
  codigoRecusado_ = false;
  rtl::Abort();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEditBancoExit() {
  data::TDataSet& c = Cheque();
  c.FieldByName("BANCO")->SetValue(BuscaValor("ZELTA_FIN.BANCO", "nome", "codigo_banco",
                                              c.FieldByName("CODIGO_BANCO")->Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEditEspecieExit() {
  data::TDataSet& c = Cheque();
  c.FieldByName("DESCRICAO_ESPECIE")
      ->SetValue(BuscaValor("zelta_fin.especie_titulo", "Descricao", "Codigo_Especie",
                            c.FieldByName("CODIGO_ESPECIE")->Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEditVencimentoOriginalExit() {
  if (!Inserindo()) return;
  data::TDataSet& c = Cheque();
  data::TField* original = c.FieldByName("VENCIMENTO_ORIGINAL");
  if (original->IsNull()) return;
  if (std::floor(original->AsFloat()) < std::floor(DataServidor().Value)) {
    MessageDlg(kVencimentoPassado, mtError, {mbOK});
    if (DBEditVencimentoOriginal->CanFocus()) DBEditVencimentoOriginal->SetFocus();
    return;
  }
  c.FieldByName("VENCIMENTO")->SetValue(original->Value());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEditVencimentoExit() {
  data::TField* v = Cheque().FieldByName("VENCIMENTO");
  if (v->IsNull()) return;
  if (std::floor(v->AsFloat()) < std::floor(DataServidor().Value)) {
    MessageDlg(kVencimentoPassado, mtError, {mbOK});
    if (DBEditVencimento->CanFocus()) DBEditVencimento->SetFocus();
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick() {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT Nome \"Banco\", Codigo_Banco \"Código\" FROM ZELTA_FIN.Banco"
      " WHERE UPPER(Nome) LIKE :WordSearch ORDER BY Nome");
  p->ResultField = 2;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  Cheque().FieldByName("CODIGO_BANCO")->SetValue(v);
  DBEditBancoExit();
  if (DBEditBanco->CanFocus()) DBEditBanco->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_especieClick() {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT Descricao \"Descrição\", Codigo_Especie \"Código\" FROM zelta_fin.especie_titulo"
      " ORDER BY Descricao");
  p->ResultField = 2;
  p->WordSearch = false;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  Cheque().FieldByName("CODIGO_ESPECIE")->SetValue(v);
  DBEditEspecieExit();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_configurarClick() {
  try {
    if (ComPort1->Connected()) ComPort1->Close();
    ComPort1->ShowSetupDialog();
    if (!ComPort1->Connected()) ComPort1->Open();
  } catch (const rtl::Exception&) {
    // The lamp tells the clerk how it went.
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::Grava() {
  TF_DetailGrid2::Grava();
  LabelCliente->SetCaption("");
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  LabelCliente->SetCaption("");
  janela_.operacao = "N";
}
