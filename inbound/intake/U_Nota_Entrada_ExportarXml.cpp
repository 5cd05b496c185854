#include "inbound/intake/U_Nota_Entrada_ExportarXml.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

constexpr const char* kSqlNotas =
    "SELECT 0 \"CHECK\", N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPRESA, N.NOTA_ENTRADA, N.SERIE,\n"
    "       N.ESPECIE, N.SITUACAO, N.DATA_EMISSAO, N.DATA_ENTRADA, N.VALOR_TOTAL,\n"
    "       N.CHAVE_ACESSO_NFE, NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO,\n"
    "       NVL(MD.DESCRICAO, MDC.DESCRICAO) DESCRICAO_MODELO_DOCUMENTO,\n"
    "       SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE'), 1, 255) DESC_SITUACAO,\n"
    "       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL\n"
    "            THEN SUBSTR(ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)), 1, 255)\n"
    "       END DESC_FORMA_EMISSAO,\n"
    "       SUBSTR(CAT.DESCRICAO, 1, 40) NOME_CATEGORIA,\n"
    "       DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,\n"
    "       DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR,\n"
    "       F.CGC CGC_FORNECEDOR,\n"
    "       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL\n"
    "            THEN NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI')\n"
    "       END CRIACAO,\n"
    "       DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,\n"
    "       (SELECT CASE WHEN MAX(H.EVENTO) IN ('CO', '1') THEN 'Sim/Confirmado' ELSE 'Sim' END\n"
    "          FROM ZELTA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE\n"
    "        HAVING COUNT(*) > 0) MDE,\n"
    "       TP.VALOR VALOR_TITULO, X.ARQUIVO_XML DOWNLOAD, X.CHAVE\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  JOIN ZELTA_FIS.MDE_XMLNFE X ON X.CHAVE = N.CHAVE_ACESSO_NFE\n"
    "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CAT\n"
    "    ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MD\n"
    "    ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
    "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MDC\n"
    "    ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = "
    "N.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
    "   AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
    "   AND ZELTA.PERMISSAO_EMPRESA(N.CODIGO_EMPRESA) = 1\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.DEVOLUCAO_CLIENTE DV\n"
    "                    WHERE DV.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    " ORDER BY N.DATA_ENTRADA, N.NOTA_ENTRADA";

constexpr const char* kSqlEmpresas =
    "SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL "
    "NOME,\n"
    "       P.CAMINHO_BASE, E.CNPJ CGC\n"
    "  FROM ZELTA_FIS.EMPRESA E\n"
    "  LEFT JOIN ZELTA_FIS.PARAMETRO_LIVROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
    " WHERE ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    "UNION ALL SELECT 0, '<Todas>', NULL, NULL FROM DUAL\n"
    " ORDER BY 2";

constexpr const char* kMsgCaminhoBase =
    "É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.";

}  // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TComponent* AOwner,
                                                         TF_Nota_Entrada_Novo* lista)
    : TF_Single_Form(AOwner), lista_(lista) {
  SetName("F_Nota_Entrada_ExportarXml");
  SetCaption("Exportar XML");
  SetPosition(poScreenCenter);
  SetClientWidth(1100);
  SetClientHeight(600);
  B_Grava = NovoBotaoFerramenta(this, ToolBar1, "B_Grava", "&Exportar",
                                "Exportar XML para a Caminho configurado nos Parâmetros Fiscais");
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };

  Q_Nota_Entrada = Own<data::TQuery>(this, "Q_Nota_Entrada", "TQuery", &Database1());
  Q_Nota_Entrada->SetSQLText(kSqlNotas);
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  for (const char* p : {"DATA_INICIAL", "DATA_FINAL"})
    Q_Nota_Entrada->ParamByName(p)->SetDataType(data::ftDateTime);
  Q_Nota_Entrada->SetCachedUpdates(true);
  DS_Nota_Entrada = Own<data::TDataSource>(this, "DS_Nota_Entrada", "TDataSource");
  DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);
  Q_Empresa = Own<data::TQuery>(this, "Q_Empresa", "TQuery", &Database1());
  Q_Empresa->SetSQLText(kSqlEmpresas);
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(Q_Empresa);

  pnFiltros = new TPanel(this);
  pnFiltros->SetName("pnFiltros");
  pnFiltros->SetParent(this);
  pnFiltros->SetAlign(alTop);
  pnFiltros->SetHeight(84);
  pnFiltros->SetCaption("");
  controles::Rotulo(this, pnFiltros, "lblEmpresa", "Empresa", 8, 12, 60);
  Combo_Empresa = new TDBLookupComboBox(this);
  Combo_Empresa->SetName("Combo_Empresa");
  Combo_Empresa->SetParent(pnFiltros);
  Combo_Empresa->SetBounds(70, 8, 360, 22);
  Combo_Empresa->KeyField = "CODIGO_EMPRESA";
  Combo_Empresa->ListField = "NOME";
  Combo_Empresa->SetListSource(DS_Empresa);
  Combo_Empresa->OnCloseUp = [this](TObject*) {
    if (Q_Empresa->Active()) Q_Empresa->Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
    lbCaminho->SetCaption(Q_Empresa->Active() ? Txt(Q_Empresa->FieldByName("CAMINHO_BASE")->Value())
                                              : "");
    ReabreNotas(Combo_Empresa->KeyValue());
  };
  controles::Rotulo(this, pnFiltros, "lblPeriodoEntrada", "Período Entrada", 450, 12, 110);
  auto data = [this](const char* nome, int x) {
    auto* d = new TDateTimePicker(this);
    d->SetName(nome);
    d->SetParent(pnFiltros);
    d->SetBounds(x, 8, 110, 22);
    d->OnChange = [this](TObject*) { AtualizaDados(); };
    return d;
  };
  DataInicialEd = data("DataInicialEd", 562);
  DataFinalEd = data("DataFinalEd", 678);
  controles::Rotulo(this, pnFiltros, "lblCaminhoBase", "Caminho", 8, 40, 60);
  lbCaminho = controles::Rotulo(this, pnFiltros, "lbCaminho", "", 70, 40, 600);
  int x = 8;
  auto legenda = [&](const char* nome, const char* texto) {
    TLabel* l = controles::Rotulo(this, pnFiltros, nome, texto, x, 62, 100);
    x += 110;
    return l;
  };
  lblAbertas = legenda("lblAbertas", "Abertas");
  lblDivergentes = legenda("lblDivergentes", "Divergentes");
  lblCanceladas = legenda("lblCanceladas", "Canceladas");
  lblFechadas = legenda("lblFechadas", "Fechadas");
  lblAdvertencias = legenda("lblAdvertencias", "Advertências");
  lblDenegadas = legenda("lblDenegadas", "Denegadas");

  pnRodape = new TPanel(this);
  pnRodape->SetName("pnRodape");
  pnRodape->SetParent(this);
  pnRodape->SetAlign(alBottom);
  pnRodape->SetHeight(36);
  pnRodape->SetCaption("");
  btnSelecionarTodos =
      controles::Botao(this, pnRodape, "btnSelecionarTodos", "Selecionar Todos", 8, 6, 130);
  btnDesmarcarTodos =
      controles::Botao(this, pnRodape, "btnDesmarcarTodos", "Desmarcar Todos", 146, 6, 130);
  btnInverterSelecao =
      controles::Botao(this, pnRodape, "btnInverterSelecao", "Inverter Seleção", 284, 6, 130);
  btnSelecionarTodos->OnClick = [this](TObject*) { MarcaTodos(1); };
  btnDesmarcarTodos->OnClick = [this](TObject*) { MarcaTodos(0); };
  btnInverterSelecao->OnClick = [this](TObject*) { MarcaTodos(-1); };

  grdNotas = new TcxGrid(this);
  grdNotas->SetName("grdNotas");
  grdNotas->SetParent(this);
  grdNotas->SetAlign(alClient);
  viewNotas = new TcxGridDBTableView(this);
  viewNotas->SetName("viewNotas");
  viewNotas->SetDataSource(DS_Nota_Entrada);
  grdNotas->SetActiveView(viewNotas);
  using controles::Coluna;
  TcxGridDBColumn* check = Coluna(viewNotas, "CHECK", " ", 24);
  check->CheckBox = true;
  check->Editing = true;
  Coluna(viewNotas, "CODIGO_EMPRESA", "Emp.");
  Coluna(viewNotas, "CODIGO_MODELO_DOCUMENTO", "Mod.");
  Coluna(viewNotas, "ESPECIE", "Esp.");
  Coluna(viewNotas, "SERIE", "Série");
  Coluna(viewNotas, "NOTA_ENTRADA", "Documento");
  Coluna(viewNotas, "DESC_SITUACAO", "Situação");
  Coluna(viewNotas, "DESC_FORMA_EMISSAO", "Modo");
  Coluna(viewNotas, "NOME_CATEGORIA", "Categoria");
  Coluna(viewNotas, "CODIGO_CLIENTE_FORNECEDOR", "Remetente");
  Coluna(viewNotas, "NOME_CLIENTE_FORNECEDOR", "Razão Social", 220);
  Coluna(viewNotas, "DATA_EMISSAO", "Emissão");
  Coluna(viewNotas, "DATA_ENTRADA", "Entrada");
  Coluna(viewNotas, "VALOR_TOTAL", "Valor Total");
  Coluna(viewNotas, "CHAVE_ACESSO_NFE", "Chave de Acesso", 320);
  Coluna(viewNotas, "IMPORTADA_D", "Importada");
  Coluna(viewNotas, "CRIACAO", "Criação");
  Coluna(viewNotas, "MDE", "MDe");
  // The row takes the colour of its situation's legend.
  viewNotas->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                                       TCellStyle& estilo) {
    if (selecionada) {
      estilo.FontColor = clWhite;
      estilo.Color = clNavy;
      return;
    }
    const std::string s = Txt(Q_Nota_Entrada->FieldByName("SITUACAO")->Value());
    TLabel* l = s == "D"   ? lblDivergentes
                : s == "A" ? lblAbertas
                : s == "F" ? lblFechadas
                : s == "V" ? lblAdvertencias
                : s == "C" ? lblCanceladas
                : s == "R" ? lblDenegadas
                           : nullptr;
    estilo.FontColor = l ? l->Font().Color : clBlack;
  };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Nota_Entrada_ExportarXml::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  DataInicialEd->SetDate(hoje);
  DataFinalEd->SetDate(hoje);
  AtualizaDados();
  // The legend follows the list's situation boxes.
  const std::pair<TLabel*, TCheckBox*> cores[] = {
      {lblAbertas, lista_->CkbAbertas},         {lblAdvertencias, lista_->CkbAdvertencia},
      {lblDivergentes, lista_->CkbDivergentes}, {lblCanceladas, lista_->CkbCanceladas},
      {lblDenegadas, lista_->CkbDenegadas},     {lblFechadas, lista_->CkbFechadas}};
  for (const auto& [rotulo, caixa] : cores) {
    TFont f = rotulo->Font();
    f.Color = caixa->Font().Color;
    rotulo->SetFont(f);
  }
  Q_Nota_Entrada->FieldByName("CHAVE_ACESSO_NFE")
      ->SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
  for (const char* c : {"VALOR_TOTAL", "VALOR_TITULO"})
    if (data::TField* f = Q_Nota_Entrada->FindField(c)) f->SetDisplayFormat("###,###,##0.00");
  OrganizaToolBar(ToolBar1);
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
  Q_Empresa->Close();
  Q_Empresa->Open();
  const rtl::Variant empresa = lista_->Combo_Empresa->KeyValue();
  Combo_Empresa->RefreshList();
  Combo_Empresa->SetKeyValue(empresa);
  Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
  lbCaminho->SetCaption(Txt(Q_Empresa->FieldByName("CAMINHO_BASE")->Value()));
  ReabreNotas(empresa);
}

void TF_Nota_Entrada_ExportarXml::ReabreNotas(const rtl::Variant& empresa) {
  Q_Nota_Entrada->Close();
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA")
      ->SetValue(empresa.IsNull() ? rtl::Variant(0.0) : empresa);
  Q_Nota_Entrada->ParamByName("DATA_INICIAL")->SetAsDateTime(DataInicialEd->Date());
  Q_Nota_Entrada->ParamByName("DATA_FINAL")->SetAsDateTime(DataFinalEd->Date());
  Q_Nota_Entrada->Open();
}

void TF_Nota_Entrada_ExportarXml::MarcaTodos(int como) {
  data::TQuery& q = *Q_Nota_Entrada;
  if (!q.Active()) return;
  const data::TBookmark b = q.GetBookmark();
  q.DisableControls();
  struct TReativa {
    data::TQuery& q;
    ~TReativa() { q.EnableControls(); }
  } reativa{q};
  for (q.First(); !q.Eof(); q.Next()) {
    const bool marcada = q.FieldByName("CHECK")->AsInteger() == 1;
    q.Edit();
    q.FieldByName("CHECK")->SetAsInteger(como < 0 ? !marcada : como);
    q.Post();
  }
  q.GotoBookmark(b);
}

void TF_Nota_Entrada_ExportarXml::B_GravaClick(TObject*) {
  data::TQuery& q = *Q_Nota_Entrada;
  bool algum = false;
  if (q.Active()) {
    q.DisableControls();
    for (q.First(); !q.Eof() && !algum; q.Next()) algum = q.FieldByName("CHECK")->AsInteger() == 1;
    q.EnableControls();
  }
  if (!algum) {
    Application->MessageBox("Não há notas fiscais selecionadas.", "Informação",
                            MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string base =
      Q_Empresa->Active() ? rtl::Trim(Txt(Q_Empresa->FieldByName("CAMINHO_BASE")->Value())) : "";
  if (base.empty()) {
    Application->MessageBox(kMsgCaminhoBase, "Informação", MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (MessageDlg("Deseja exportar o arquivo XML das Notas selecionadas?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  // The folder and file names take the digits of the CNPJ and the key only: nothing stored
  // can lead the files elsewhere.
  const std::string cnpj = Digitos(Txt(Q_Empresa->FieldByName("CGC")->Value()));
  Gravados = Existentes = 0;
  const data::TBookmark atual = q.GetBookmark();
  grdNotas->SetEnabled(false);
  q.DisableControls();
  struct TReabilita {
    TcxGrid* g;
    data::TQuery& q;
    ~TReabilita() {
      q.EnableControls();
      g->SetEnabled(true);
    }
  } reabilita{grdNotas, q};
  for (q.First(); !q.Eof(); q.Next()) {
    if (q.FieldByName("CHECK")->AsInteger() != 1) continue;
    const std::string chave = Digitos(Txt(q.FieldByName("CHAVE")->Value()));
    if (chave.size() != 44) continue;
    const std::filesystem::path pasta =
        std::filesystem::path(base) / cnpj /
        rtl::FormatDateTime("yyyy-mm", q.FieldByName("DATA_ENTRADA")->AsDateTime());
    const std::filesystem::path arquivo = pasta / ("NF" + chave + ".xml");
    std::error_code erro;
    std::filesystem::create_directories(pasta, erro);
    if (erro) throw rtl::Exception("Não foi possível criar a pasta " + pasta.string() + ".");
    if (std::filesystem::exists(arquivo)) {
      ++Existentes;
      continue;
    }
    std::ofstream f(arquivo, std::ios::binary);
    const std::string xml = Txt(q.FieldByName("DOWNLOAD")->Value());
    f.write(xml.data(), static_cast<std::streamsize>(xml.size()));
    f.close();
    if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo.string() + ".");
    ++Gravados;
  }
  for (q.First(); !q.Eof(); q.Next()) {
    q.Edit();
    q.FieldByName("CHECK")->SetAsInteger(0);
    q.Post();
  }
  q.GotoBookmark(atual);
  const std::string mantidos =
      Existentes == 0 ? ""
                      : " " + std::to_string(Existentes) +
                            " arquivo(s) já existente(s) foram mantidos sem alteração.";
  if (Gravados == 0)
    Application->MessageBox("Nenhum arquivo foi gravado no caminho \"" + base +
                                "\": os arquivos das notas selecionadas já existiam.",
                            "Informação", MB_OK | MB_ICONINFORMATION);
  else
    Application->MessageBox("Arquivos exportados com sucesso no caminho \"" + base + "\"! " +
                                std::to_string(Gravados) + " arquivo(s) gravado(s)." + mantidos,
                            "Informação", MB_OK | MB_ICONINFORMATION);
}

void AbreExportarXml(TF_Nota_Entrada_Novo* lista) {
  auto* f = new TF_Nota_Entrada_ExportarXml(lista, lista);
  struct TLibera {
    TF_Nota_Entrada_ExportarXml* f;
    ~TLibera() { f->Free(); }
  } libera{f};
  f->ShowModal();
}
