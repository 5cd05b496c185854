#include "manifests/assembly/U_Romaneio_Detalhe_Ordem_Carregamento.h"

#include <cstdio>
#include <fstream>

#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "manifests/assembly/OrdemCarregamento.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Romaneio_Detalhe_Ordem_Carregamento::TF_Romaneio_Detalhe_Ordem_Carregamento(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Romaneio_Detalhe_Ordem_Carregamento");
  SetCaption("Detalhes Ordem Carregamento");
  SetClientWidth(1000);
  SetClientHeight(480);
  B_Visualiza = NovoBotaoFerramenta(this, ToolBar1, "B_Visualiza", "&Visualiza", "");
  B_Imprime = NovoBotaoFerramenta(this, ToolBar1, "B_Imprime", "&Imprime", "");
  B_Visualiza->OnClick = [this](TObject*) { B_PrintClick(true); };
  B_Imprime->OnClick = [this](TObject*) { B_PrintClick(false); };

  Q_Pedido_Romaneio = Own<data::TQuery>(this, "Q_Pedido_Romaneio", "TQuery", &Database1());
  Q_Pedido_Romaneio->SetSQLText(kSqlPedidoRomaneio);
  // Positions are written one by one after each post (GravaPosicaoPedido); the cache keeps
  // only what the clerk types.
  Q_Pedido_Romaneio->SetCachedUpdates(true);
  Q_Pedido_Romaneio->AfterPost = [this](data::TDataSet& d) { Q_Pedido_RomaneioAfterPost(d); };
  // Rows cannot be added.
  Q_Pedido_Romaneio->AfterInsert = [](data::TDataSet& d) { d.Cancel(); };
  Q_Pedido_Romaneio->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"VALOR_TOTAL", "VALOR_TOTAL_FATURAR"})
      if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
    if (data::TField* f = d.FindField("PESO_BRUTO")) f->SetDisplayFormat("###,##0.00");
  };
  DS_Pedido_Romaneio = Own<data::TDataSource>(this, "DS_Pedido_Romaneio", "TDataSource");
  DS_Pedido_Romaneio->SetDataSet(Q_Pedido_Romaneio);
  Q_Relatorio = Own<data::TQuery>(this, "Q_Relatorio", "TQuery", &Database1());

  cxgOrdemCarregamento = new TDBGrid(this);
  cxgOrdemCarregamento->SetName("cxgOrdemCarregamento");
  cxgOrdemCarregamento->SetParent(this);
  cxgOrdemCarregamento->SetBounds(8, 44, 984, 404);
  cxgOrdemCarregamento->SetDataSource(DS_Pedido_Romaneio);
  cxgOrdemCarregamento->AddColumn("ORDEM_CARREGAMENTO", "Ordem Embarque", 110);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NUMERO_PEDIDO", "Pedido", 70}, std::tuple{"CODIGO_CLIENTE", "Cliente", 60},
        std::tuple{"NOME_FANTAZIA", "Fantasia", 120},
        std::tuple{"RAZAO_SOCIAL", "Razão Social", 170},
        std::tuple{"DESCRICAO_SETOR_ENTREGA", "Setor Entrega", 110},
        std::tuple{"ENDERECO", "Endereço ", 150}, std::tuple{"BAIRRO", "Bairro", 90},
        std::tuple{"PESO_BRUTO", "Peso Bruto", 80}, std::tuple{"CIDADE", "Cidade", 120},
        std::tuple{"VALOR_TOTAL", "Valor Total", 85},
        std::tuple{"VALOR_TOTAL_FATURAR", "Total a Faturar", 95},
        std::tuple{"HORARIO_RECEBIMENTO", "Horário Recebimento", 145}})
    cxgOrdemCarregamento->AddColumn(campo, titulo, largura)->ReadOnly = true;
  cxgOrdemCarregamento->OnTitleClick = [this](TColumn* c) { vNomeCampoOrdenacao = c->FieldName; };
  cxgOrdemCarregamento->OnDrawColumnCell = [this](TDBGrid*, TColumn* c, bool, TCellStyle& st) {
    if (c->FieldName == "ORDEM_CARREGAMENTO") st.Color = permiteAlterar_ ? clInfoBk : clBtnFace;
  };
  Label_Total = new TLabel(this);
  Label_Total->SetParent(this);
  Label_Total->SetBounds(8, 454, 600, 16);
  OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

void TF_Romaneio_Detalhe_Ordem_Carregamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  vNomeCampoOrdenacao.clear();
  Q_Pedido_Romaneio->Close();
  Q_Pedido_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(static_cast<long long>(numero_romaneio)));
  Q_Pedido_Romaneio->ParamByName("ORDEM_CARREGAMENTO_ROMANEIO")
      ->SetValue(rtl::Variant(v_ordem_carregamento_romaneio));
  Q_Pedido_Romaneio->Open();
  // The shown position (the client's delivery sequence when the order had none) is stored.
  InicializandoForm = true;
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
    if (Q_Pedido_Romaneio->FieldByName("ROMANEIO")->IsNull()) {
      Q_Pedido_Romaneio->Edit();
      Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO")
          ->SetValue(Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO")->Value());
      Q_Pedido_Romaneio->Post();
    }
  Q_Pedido_Romaneio->First();
  InicializandoForm = false;
  MostraAlterados();
  InicializandoForm = true;
  permiteAlterar_ = PermiteAlterarRomaneioIntegrado(numero_romaneio);
  TColumn* ordem = cxgOrdemCarregamento->Columns(0);
  ordem->ReadOnly = !permiteAlterar_;
  InicializandoForm = false;
  const bool carregamento = v_ordem_carregamento_romaneio == 1;
  ordem->SetTitleCaption(carregamento ? "Ordem Carregamento" : "Ordem Embarque");
  ordem->Width = 110;  // both titles fit whole
  // The receiving time beside the delivery sector when the company requires it, else after
  // the value to bill.
  auto indice = [this](const char* campo) {
    for (int i = 0; i < cxgOrdemCarregamento->ColumnCount(); ++i)
      if (cxgOrdemCarregamento->Columns(i)->FieldName == campo) return i;
    return -1;
  };
  const int horario = indice("HORARIO_RECEBIMENTO");
  const int apos = indice(v_obriga_inf_horario_recebimento == 1 ? "DESCRICAO_SETOR_ENTREGA"
                                                                : "VALOR_TOTAL_FATURAR");
  cxgOrdemCarregamento->MoveColumn(horario, horario < apos ? apos : apos + 1);
  cxgOrdemCarregamento->ColumnsChanged();
  double peso = 0;
  for (int i = 0; i < Q_Pedido_Romaneio->RecordCount(); ++i) {
    Q_Pedido_Romaneio->PeekRow(i);
    peso += Q_Pedido_Romaneio->FieldByName("PESO_BRUTO")->AsFloat();
    Q_Pedido_Romaneio->EndPeek();
  }
  Label_Total->SetCaption("Peso Bruto: " + rtl::FormatFloat("###,##0.00", peso));
}

void TF_Romaneio_Detalhe_Ordem_Carregamento::Q_Pedido_RomaneioAfterPost(data::TDataSet&) {
  data::TField* ordem = Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO");
  const std::int64_t pedido = Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
  if (!GravaPosicaoPedido(numero_romaneio, pedido, ordem->Value())) {
    // Another clerk moved the order meanwhile: its row shows the list as it was read.
    Q_Pedido_Romaneio->CancelUpdates();
    alterados_.Acrescenta(pedido, Q_Pedido_Romaneio->FieldByName("NUMERO_PEDIDO")->AsString());
    if (!InicializandoForm) MostraAlterados();
    return;
  }
  Q_Pedido_Romaneio->CommitUpdates();
  if (InicializandoForm) return;
  if (ordem->IsNull()) return;
  std::optional<std::string> outro =
      OutroPedidoNaPosicao(numero_romaneio, pedido, ordem->AsInteger());
  if (!outro) return;
  if (MessageDlg("Existe outro pedido com esta mesma ordem (Pedido: " + *outro +
                     "), deseja reorganizar o mesmo e o(s) demais subsequente(s) ?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  ReorganizaOrdem(numero_romaneio, pedido, ordem->Value());
  Q_Pedido_Romaneio->Close();
  Q_Pedido_Romaneio->Open();
  MessageDlg("Pedidos reorganizados !", mtInformation, {mbOK});
}

void TF_Romaneio_Detalhe_Ordem_Carregamento::MostraAlterados() {
  if (alterados_.Vazio()) return;
  TPedidosAlterados alterados = std::move(alterados_);
  alterados_ = {};
  Q_Pedido_Romaneio->Close();
  Q_Pedido_Romaneio->Open();
  alterados.Mostra();
}

void TF_Romaneio_Detalhe_Ordem_Carregamento::FormCloseQuery(TObject*, bool& CanClose) {
  if (Q_Pedido_Romaneio->State() == data::dsEdit) Q_Pedido_Romaneio->Post();
  if (CodigoEmpresa.IsNull() || RamoAtividadeEmpresa(CodigoEmpresa.AsInteger()) != "FRIG" ||
      !Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty())
    return;
  std::vector<std::int64_t> posicoes;
  for (int i = 0; i < Q_Pedido_Romaneio->RecordCount(); ++i) {
    Q_Pedido_Romaneio->PeekRow(i);
    data::TField* f = Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO");
    posicoes.push_back(f->IsNull() ? 0 : f->AsInteger());
    Q_Pedido_Romaneio->EndPeek();
  }
  if (std::optional<std::int64_t> repetida = PosicaoRepetida(posicoes)) {
    Application->MessageBox(MensagemPosicaoRepetida(*repetida), ".:: Advertência ::.",
                            MB_ICONWARNING | MB_OK);
    CanClose = false;
  }
}

void TF_Romaneio_Detalhe_Ordem_Carregamento::B_PrintClick(bool visualiza) {
  Q_Relatorio->Close();
  Q_Relatorio->SetSQLText(kSqlRelatorioOrdem);
  AtivaTrechoSQL(*Q_Relatorio, FragmentosOrdenacao(), false);
  bool comPosicao = false;
  double peso = 0;
  for (int i = 0; i < Q_Pedido_Romaneio->RecordCount(); ++i) {
    Q_Pedido_Romaneio->PeekRow(i);
    data::TField* f = Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO");
    if (!f->IsNull() && f->AsInteger() != 0) comPosicao = true;
    peso += Q_Pedido_Romaneio->FieldByName("PESO_BRUTO")->AsFloat();
    Q_Pedido_Romaneio->EndPeek();
  }
  const std::string fragmento =
      comPosicao ? "P_ORDER_CARREGAMENTO" : FragmentoOrdenacao(vNomeCampoOrdenacao);
  if (!fragmento.empty()) AtivaTrechoSQL(*Q_Relatorio, {fragmento}, true);
  Q_Relatorio->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(static_cast<long long>(numero_romaneio)));
  Q_Relatorio->Open();
  if (data::TField* f = Q_Relatorio->FindField("PESO_BRUTO")) f->SetDisplayFormat("#,0.00;-#,0.00");
  // The company's logo, when it has one, from a file of its own for the report.
  std::string logotipo;
  try {
    if (std::optional<rtl::Bytes> logo = LogotipoEmpresa()) {
      logotipo =
          DiretorioTemporario() + "logo_ordem_carregamento_" + std::to_string(numero_romaneio);
      std::ofstream(logotipo, std::ios::binary)
          .write(reinterpret_cast<const char*>(logo->data()),
                 static_cast<std::streamsize>(logo->size()));
    }
  } catch (...) {
    logotipo.clear();
  }
  print::TDataSetPipeline linhas(*Q_Relatorio);
  print::TReport relatorio;
  MontaRelatorioOrdem(relatorio, linhas, numero_romaneio,
                      v_ordem_carregamento_romaneio == 1 ? "Ordem Carregamento" : "Ordem Embarque",
                      peso, logotipo);
  UltimoRelatorio = relatorio.Prepare();
  struct RemoveLogo {
    std::string arquivo;
    ~RemoveLogo() {
      if (!arquivo.empty()) std::remove(arquivo.c_str());
    }
  } removeLogo{logotipo};
  if (visualiza) {
    VisualizaRelatorio(relatorio);
    return;
  }
  // To the printer, or to a file when the clerk chooses one.
  TPrintDialog impressao(this);
  impressao.AllowPrintToFile = true;
  if (!impressao.Execute()) return;
  if (impressao.PrintFileName.empty())
    print::ImprimeRelatorio(UltimoRelatorio, "", impressao.Copies);
  else
    print::SalvaPdf(UltimoRelatorio, impressao.PrintFileName);
}
