#include "documents/U_eDocImpressaoDocumentos.h"

#include <filesystem>

#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace {

// The user is a member of the group of the model's folder.
constexpr const char* kMembro =
    "EXISTS (SELECT 1 FROM ZELTA.GRUPO_DOCUMENTO_PASTA GP\n"
    "          JOIN ZELTA.GRUPO_DOCUMENTO_USUARIO GU ON GU.ID_GRUPO_DOCUMENTO = GP.ID_GRUPO_DOCUMENTO\n"
    "         WHERE GP.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
    "           AND GU.USUARIO = TRIM(USER))";
// The subcontracted party is none of the companies.
constexpr const char* kSubcontratadoExterno =
    "NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ENTIDADE SE JOIN ZELTA_FIS.EMPRESA EM\n"
    "              ON EM.CNPJ = SE.CPF_CNPJ\n"
    "             WHERE SE.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE)";

std::string SqlDocumentos() {
  const std::string colunas =
      "C.ID_CTE, C.SITUACAO, NVL(C.FORMA_EMISSAO, 1) FORMA_EMISSAO, C.NUMERO_DOCUMENTO";
  const std::string listados =
      "C.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 16)";
  return "SELECT * FROM (\n"
         "SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, M.NOME_ARQUIVO, M.MODELO,\n"
         "       M.TIPO TIPO_DOCUMENTO, M.DESCRICAO, " + colunas + "\n"
         "  FROM ZELTA_FIS.CTE C\n"
         "  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE\n"
         "  JOIN ZELTA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
         "  JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
         "  JOIN ZELTA.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO\n"
         " WHERE " + listados + " AND V.SUBCONTRATACAO = 1 AND C.TIPO_CTE IN (0, 3)\n"
         "   AND " + kMembro + "\n"
         "   AND " + kSubcontratadoExterno + "\n"
         "UNION ALL\n"
         "SELECT M.ID_MODELO_DOCUMENTO, 'DE', M.NOME_ARQUIVO, M.MODELO, M.TIPO, M.DESCRICAO,\n"
         "       " + colunas + "\n"
         "  FROM ZELTA_FIS.CTE C\n"
         "  JOIN ZELTA_VEN.DOCUMENTOS_TRANSPORTADORA DT\n"
         "    ON DT.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
         "   AND DT.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.ID_REMETENTE, 1, C.ID_EXPEDIDOR,\n"
         "                               2, C.ID_RECEBEDOR, 3, C.ID_DESTINATARIO, 4, C.ID_TOMADOR)\n"
         "  JOIN ZELTA.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO\n"
         " WHERE " + listados + " AND C.TIPO_CTE IN (0, 3)\n"
         "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)\n"
         "   AND " + kMembro + "\n"
         "UNION ALL\n"
         "SELECT 0, 'CA', NULL, NULL, NULL, NULL, " + colunas + "\n"
         "  FROM ZELTA_FIS.CTE C\n"
         "  JOIN ZELTA_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE\n"
         " WHERE " + listados + " AND C.TIPO_CTE IN (0, 3)\n"
         "   AND " + kSubcontratadoExterno + "\n"
         "UNION ALL\n"
         "SELECT 0, 'AB', NULL, NULL, NULL, NULL, " + colunas + "\n"
         "  FROM ZELTA_FIS.CTE C\n"
         "  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE\n"
         "  JOIN ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO A ON A.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
         " WHERE " + listados + "\n"
         ") DOCUMENTOS ORDER BY ID_CTE, TIPO";
}

TCheckBox* Caixa(TForm* dono, const char* nome, const std::string& texto, int y) {
  auto* c = new TCheckBox(dono);
  c->SetName(nome);
  c->SetParent(dono);
  c->SetCaption(texto);
  c->SetBounds(16, y, 240, 20);
  return c;
}

// The CT-e's copy of the model's file: its name with "-" and the CT-e before the extension,
// so each CT-e gets its own file and the desktop still knows its kind.
std::string ArquivoCTe(const std::string& nome, const std::string& cte) {
  const std::filesystem::path p(rtl::Trim(nome));
  return p.stem().string() + "-" + cte + p.extension().string();
}

}  // namespace

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent* AOwner, TF_eDoc* edoc)
    : TF_Print_Form5(AOwner), Motor(this, "RBspd_") {
  if (edoc) {
    imprimeCartaFrete = [edoc](bool imprimir) { edoc->imprimeCartaFrete(imprimir); };
    previewAbastecimentoViagem = [edoc](bool imprimir) {
      edoc->previewAbastecimentoViagem(imprimir);
    };
  }
  SetName("F_eDocImpressaoDocumentos");
  SetCaption("Impressão de Documentos");
  SetBorderStyle(bsSingle);
  SetClientWidth(300);
  SetClientHeight(160);
  chkContrato = Caixa(this, "chkContrato", "Contrato Prestação Serviço", 48);
  chkDeclaracao = Caixa(this, "chkDeclaracao", "Declaração", 74);
  chkCartaFrete = Caixa(this, "chkCartaFrete", "Carta Frete", 100);
  chkAbastecimento = Caixa(this, "chkAbastecimento", "Abastecimento Viagem", 126);
  ppQ_Reports = Own<data::TQuery>(this, "ppQ_Reports", "TQuery", &Database1());
  ppQ_Reports->SetSQLText(SqlDocumentos());
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() {
  if (F_eDocImpressaoDocumentos == this) F_eDocImpressaoDocumentos = nullptr;
}

void TF_eDocImpressaoDocumentos::FormCreate(TObject* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  Motor.DiretorioTemp = DiretorioTemporario();
}

void TF_eDocImpressaoDocumentos::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  ppQ_Reports->Close();
  ppQ_Reports->Open();
  for (TCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
    c->SetChecked(false);
    c->SetEnabled(false);
  }
  for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
    const std::string tipo = ppQ_Reports->FieldByName("TIPO")->AsString();
    TCheckBox* c = tipo == "CO"   ? chkContrato
                   : tipo == "DE" ? chkDeclaracao
                   : tipo == "CA" ? chkCartaFrete
                                  : chkAbastecimento;
    c->SetEnabled(true);
    c->SetChecked(true);
  }
  Software = Motor.VerificaSoftware();
}

void TF_eDocImpressaoDocumentos::ProcessaModelo(bool visualiza) {
  const double id = ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO")->AsFloat();
  const std::string cte = ppQ_Reports->FieldByName("ID_CTE")->AsString();
  std::string tipo;
  try {
    LimpaClausulaIn(17);
    InsereClausulaIn(17, ppQ_Reports->FieldByName("ID_CTE")->Value());
    ++cont;
    tipo = rtl::Trim(ppQ_Reports->FieldByName("TIPO_DOCUMENTO")->AsString());
  } catch (const rtl::Exception&) {
    Application->MessageBox(modelos::kProblemasModelo, modelos::kCaptionAdvertencia,
                            MB_OK | MB_ICONERROR);
  }
  struct Libera {
    modelos::TMotorModelos& m;
    double id;
    ~Libera() { m.LiberaConsultasModelo(id); }
  } libera{Motor, id};
  Motor.LiberaConsultasModelo(id);
  if (tipo == "R") {
    Motor.CriaConsultasModelo("R", id, true, false);
    Motor.CarregaRelatorio(modelos::TextoLayout(*ppQ_Reports->FieldByName("MODELO")), id);
    if (visualiza) {
      VisualizaRelatorio(*Motor.CurrentReport);
    } else {
      PrintDialog1->AllowPrintToFile = true;
      if (PrintDialog1->Execute())
        print::ImprimeRelatorio(Motor.CurrentReport->Prepare(), "",
                                std::max(PrintDialog1->Copies, 1));
    }
    return;
  }
  if (!visualiza && Software == "NENHUM") {
    Application->MessageBox(modelos::kSemSoftware, modelos::kCaptionAdvertencia,
                            MB_OK | MB_ICONERROR);
    return;
  }
  try {
    Motor.CriaConsultasModelo("D", id, true, false);
    Motor.GeraDocumento(ppQ_Reports->FieldByName("MODELO")->AsBytes(),
                        ArquivoCTe(ppQ_Reports->FieldByName("NOME_ARQUIVO")->AsString(), cte), id);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), modelos::kCaptionAdvertencia, MB_OK | MB_ICONWARNING);
    return;
  }
  Preenchidos.insert(Preenchidos.end(), Motor.Documentos.begin(), Motor.Documentos.end());
  if (!visualiza) {
    // The current printer, one copy, no dialog; the next only once this one has printed.
    try {
      if (!Motor.ImprimeDocumentos("", 1)) rtl::Abort();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      Application->MessageBox(e.what(), modelos::kCaptionAdvertencia, MB_OK | MB_ICONWARNING);
    }
  }
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(TObject* Sender) {
  const bool visualiza = Sender == B_Visualiza;
  if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() &&
      !chkAbastecimento->Checked()) {
    MessageDlg("É Necessário Informar um Tipo de Documento!", mtWarning, {mbOK});
    rtl::Abort();
  }
  for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
    if (ppQ_Reports->FieldByName("SITUACAO")->AsString() != "A" &&
        ppQ_Reports->FieldByName("FORMA_EMISSAO")->AsInteger() == 1) {
      MessageDlg("O CT-e " + ppQ_Reports->FieldByName("NUMERO_DOCUMENTO")->AsString() +
                     " Não esta com situação Autorizada! Por favor Verifique.",
                 mtWarning, {mbOK});
      rtl::Abort();
    }
  // Whatever fails after these checks, the pass ends with its conclusion.
  try {
    Documentos(visualiza);
  } catch (const rtl::EAbort&) {
  }
  Application->MessageBox(modelos::kProcessoConcluido, modelos::kCaptionAviso,
                          MB_OK | MB_ICONINFORMATION);
}

void TF_eDocImpressaoDocumentos::Documentos(bool visualiza) {
  if (chkContrato->Checked() || chkDeclaracao->Checked()) {
    cont = 0;
    Preenchidos.clear();
    Motor.FinalizaSoftware();
    try {
      for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        const std::string tipo = ppQ_Reports->FieldByName("TIPO")->AsString();
        if ((tipo == "CO" && chkContrato->Checked()) || (tipo == "DE" && chkDeclaracao->Checked()))
          ProcessaModelo(visualiza);
      }
    } catch (const rtl::EAbort&) {
      // A print stopped at the queue's limit (already said): the rest is not printed.
    }
    if (visualiza) {
      Motor.Documentos = Preenchidos;
      if (!Motor.VisualizaDocumentos())
        Application->MessageBox(
            "Não foi possível abrir o documento preenchido.\r\nVerifique se existe um programa "
            "instalado para abri-lo.",
            modelos::kCaptionAdvertencia, MB_OK | MB_ICONWARNING);
    }
    Motor.FinalizaSoftware();
  }
  if (chkCartaFrete->Checked() && imprimeCartaFrete) imprimeCartaFrete(!visualiza);
  if (chkAbastecimento->Checked() && previewAbastecimentoViagem)
    previewAbastecimentoViagem(!visualiza);
}

void AbreDocumentosCTe(TF_eDoc& edoc, data::TQuery& selecao) {
  LimpaClausulaIn(16);
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    InsereClausulaIn(16, selecao.FieldByName("ID_CTE")->Value());
  MostraDocumentosCTe(edoc);
}

void MostraDocumentosCTe(TF_eDoc& edoc) {
  auto* janela = vcl::Create<TF_eDocImpressaoDocumentos>(&edoc, &edoc);
  F_eDocImpressaoDocumentos = janela;
  struct Libera {
    TF_eDocImpressaoDocumentos* j;
    ~Libera() { j->Free(); }
  } libera{janela};
  janela->ShowModal();
}
