#include "edoc/textexport/U_ExportaNFeTexto.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "edoc/textexport/ExportaNFeTextoConsultas.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "edoc/textexport/ExportaNFeTextoRegistros.h"
#include "edoc/textexport/U_ExportaNFeTextoMsg.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kParametros =
    "SELECT PASTA_DESTINO_NFE, IDENTIFICACAO_AMBIENTE_NFE, TRIM(IP_NFE) IP_NFE,\n"
    "       TRIM(PORTA_NFE) PORTA_NFE, TIPO_EMISSOR, IMPRIME_DANFE_CONFERENCIA\n"
    "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA";

// Runs a step that reads or writes the database; its failure stops the run under the step's
// prefix.
template <class F>
void Passo(const char* prefixo, F&& f) {
  try {
    f();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string(prefixo) + "\r" + e.what());
  }
}

std::string Inteiro(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

// An amount as the layout writes it: two decimals after a point.
std::string Duas(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", rtl::RoundDecimal(v, 2));
  return b;
}

int Int(const rtl::Variant& v, int padrao) {
  return v.IsNull() ? padrao : static_cast<int>(v.AsInteger());
}

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// What a file name must not hold.
std::string SemReservados(const std::string& s) {
  std::string r;
  for (char c : s)
    if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) r += c;
  return r;
}

std::string Aparado(const std::string& s) {
  const auto ini = s.find_first_not_of(' ');
  if (ini == std::string::npos) return {};
  return s.substr(ini, s.find_last_not_of(' ') - ini + 1);
}

// The extra text of an invoice that references others: its heading and the references'
// observations (a return to the supplier has neither).
std::string ComTextoReferencias(const std::string& complemento,
                                const std::vector<nfetexto::TLinha>& referencias,
                                const std::string& tpnf) {
  std::string texto;
  if (tpnf == "DS")
    texto = "Entrada devolução referente a:";
  else if (tpnf == "A" && referencias.front()["TIPO"] == "D")
    texto = "Saída devolução referente a:";
  else if (tpnf == "A" && referencias.front()["TIPO"] == "C")
    texto = "Nota Complementar referente a:";
  if (tpnf != "DE")
    for (const nfetexto::TLinha& r : referencias) texto += r["observacao"];
  return Aparado(Aparado(complemento) + " " + Aparado(texto)).substr(0, 4344);
}

}  // namespace

TF_NFe::TF_NFe(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_NFe");
  SetCaption(" Nota Fiscal Eletrônica");
  SetBorderStyle(bsDialog);
  SetClientWidth(360);
  SetClientHeight(120);
  auto rotulo = [this](const char* nome, const char* texto, int topo) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(this);
    l->SetCaption(texto);
    l->SetBounds(16, topo, 330, 16);
    l->SetVisible(false);
    return l;
  };
  lblBuscandoNFs = rotulo("lblBuscandoNFs", "Buscando dados das Notas Fiscais", 12);
  lblMontandoNFe = rotulo("lblMontandoNFe", "Montando estrutura do arquivo NFe", 32);
  lblGravandoNFe = rotulo("lblGravandoNFe", "Gravando arquivo NFe", 52);
  GaugeProgressao = new TProgressBar(this);
  GaugeProgressao->SetName("GaugeProgressao");
  GaugeProgressao->SetParent(this);
  GaugeProgressao->SetBounds(16, 84, 328, 20);

  auto consulta = [this](const char* nome) {
    return Own<data::TQuery>(this, nome, "TQuery", &Database1());
  };
  Q_Parametros = consulta("Q_Parametros");
  Q_Parametros->SetSQLText(kParametros);
  Q_Resumo = consulta("Q_Resumo");
  Q_NF = consulta("Q_NF");
  Q_NFItem = consulta("Q_NFItem");
  Q_NF_Referenciadas = consulta("Q_NF_Referenciadas");
  Q_infCpl = consulta("Q_infCpl");
  Q_infCpl->SetSQLText(nfetexto::kInformacoes);
  Q_TotalNFP = consulta("Q_TotalNFP");
  Q_TotalNFP->SetSQLText(nfetexto::kTotalNFP);
  Q_NPR = consulta("Q_NPR");
  Q_NPR->SetSQLText(nfetexto::kNPR);
  Q_Titulo = consulta("Q_Titulo");
  Q_Titulo->SetSQLText(nfetexto::kTitulos);
  Q_Copia = consulta("Q_Copia");
  Q_Relatorio = consulta("Q_Relatorio");
  Q_RelatorioItens = consulta("Q_RelatorioItens");
  Q_RelatorioFatura = consulta("Q_RelatorioFatura");
}

TF_NFe::~TF_NFe() = default;

void TF_NFe::Repinta() {
  if (Application) Application->ProcessMessages();
}

namespace {

void Negrito(TLabel* l, bool negrito) {
  TFont f = l->Font();
  f.Style = negrito ? TFontStyles{fsBold} : TFontStyles{0};
  l->SetFont(f);
}

// The stored copy of one invoice's text: the latest run's text, date and user.
void GravaCopia(data::TQuery& q, bool saida, std::int64_t chave, const std::string& nota) {
  const std::string tabela =
      saida ? "ZELTA_MAT.ARQUIVO_TEXTO_NFE" : "ZELTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA";
  const std::string coluna = saida ? "SEQUENCIAL_NOTA_SAIDA" : "SEQUENCIAL_NOTA_ENTRADA";
  auto atualiza = [&] {
    q.SetSQLText("UPDATE " + tabela +
                 " SET NFE = :NOTA, DATA_CRIACAO = SYSDATE,"
                 " USUARIO_CRIACAO = USER WHERE " +
                 coluna + " = :SEQUENCIAL_NOTA");
    q.ParamByName("NOTA")->SetValue(rtl::Variant(nota));
    q.ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
    q.ExecSQL();
    return q.RowsAffected() > 0;
  };
  if (atualiza()) return;
  q.SetSQLText(saida ? "INSERT INTO ZELTA_MAT.ARQUIVO_TEXTO_NFE (ID_ARQUIVO_TEXTO_NFE,"
                       " SEQUENCIAL_NOTA_SAIDA, NFE, DATA_CRIACAO, USUARIO_CRIACAO)"
                       " VALUES (ZELTA_MAT.SQ_ARQUIVO_TEXTO_NFE.NEXTVAL, :SEQUENCIAL_NOTA, :NOTA,"
                       " SYSDATE, USER)"
                     : "INSERT INTO ZELTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA (SEQUENCIAL_NOTA_ENTRADA,"
                       " NFE, DATA_CRIACAO, USUARIO_CRIACAO)"
                       " VALUES (:SEQUENCIAL_NOTA, :NOTA, SYSDATE, USER)");
  q.ParamByName("NOTA")->SetValue(rtl::Variant(nota));
  q.ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
  try {
    q.ExecSQL();
  } catch (const std::exception&) {
    // Another workstation stored the invoice's first copy meanwhile: replace it.
    if (!atualiza()) throw;
  }
}

}  // namespace

void TF_NFe::gerarNFe(const TNronf& nronf, int count, const std::string& tpnf, double nfini,
                      int funcaoEmissor) {
  arquivo_.clear();
  // The key list holds 200 invoices: more are refused before anything is read or written.
  if (count > kMaximoNotasNFe || count > static_cast<int>(nronf.size())) {
    MessageDlg("Selecione no máximo " + std::to_string(kMaximoNotasNFe) +
                   " notas para gerar o arquivo NF-e: foram escolhidas " + std::to_string(count) +
                   ". Nenhum arquivo foi gerado.",
               mtWarning, {mbOK});
    rtl::Abort();
  }
  const nfetexto::TConsultasTipo* consultas = nfetexto::ConsultasTipo(tpnf);
  if (!consultas) {
    MessageDlg("Tipo de documento \"" + tpnf + "\" não pode ser gerado em arquivo NF-e.", mtWarning,
               {mbOK});
    rtl::Abort();
  }
  const bool saida = nfetexto::TipoSaida(tpnf);

  // 1
  GaugeProgressao->SetMax(count);
  GaugeProgressao->SetPosition(0);
  lblBuscandoNFs->SetCaption(count > 1 ? "Buscando dados das Notas Fiscais"
                                       : "Buscando dados da Nota Fiscal");
  for (TLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->SetVisible(false);

  // 2
  Q_Parametros->Close();
  Q_Parametros->ParamByName("EMPRESA")->SetValue(EmpresaAtual());
  Q_Parametros->Open();
  const std::string pasta = Texto(Q_Parametros->FieldByName("PASTA_DESTINO_NFE")->Value());
  const int ambiente = Int(Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->Value(), 0);
  const std::string ip = Texto(Q_Parametros->FieldByName("IP_NFE")->Value());
  const std::string porta = Texto(Q_Parametros->FieldByName("PORTA_NFE")->Value());
  const int emissor = Int(Q_Parametros->FieldByName("TIPO_EMISSOR")->Value(), 0);
  const int conferencia = Int(Q_Parametros->FieldByName("IMPRIME_DANFE_CONFERENCIA")->Value(), 0);

  // 3
  LimpaClausulaIn(1);
  TMnota resumo;
  Q_Resumo->SetSQLText(consultas->resumo);
  for (int i = 0; i < count; ++i) {
    InsereClausulaIn(1, rtl::Variant(nronf[static_cast<size_t>(i)]));
    Q_Resumo->Close();
    Q_Resumo->ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(nronf[static_cast<size_t>(i)]));
    Q_Resumo->Open();
    if (Q_Resumo->IsEmpty()) continue;
    resumo.push_back({Q_Resumo->FieldByName("SEQUENCIAL_NOTA")->AsString(),
                      Texto(Q_Resumo->FieldByName("NOTA")->Value()),
                      Texto(Q_Resumo->FieldByName("SERIE")->Value()),
                      Texto(Q_Resumo->FieldByName("DESTINATARIO")->Value())});
  }

  // 4
  Q_NF->Close();
  Q_NF->SetSQLText(consultas->notas);
  Q_NFItem->SetSQLText(consultas->itens);
  if (!consultas->referencias.empty()) Q_NF_Referenciadas->SetSQLText(consultas->referencias);

  // 5
  lblBuscandoNFs->SetVisible(true);
  Negrito(lblBuscandoNFs, true);
  Repinta();
  Passo(" - Erro ao selecionar os dados da(s) nota(s): ", [&] { Q_NF->Open(); });

  std::set<std::string> processadas;
  if (!Q_NF->IsEmpty()) {
    // 6
    if (funcaoEmissor == 1) {
      SetVisible(true);
      Negrito(lblBuscandoNFs, false);
      lblMontandoNFe->SetVisible(true);
      Negrito(lblMontandoNFe, true);
      Repinta();
    }
    double menor = 999999999, maior = 0;
    int j = 0;
    LimpaClausulaIn(2);
    std::string corpo;
    std::string romaneio;
    double proximo = nfini;
    for (Q_NF->First(); !Q_NF->Eof(); Q_NF->Next()) {
      // An invoice without its NF-e record has nothing for the DANFE or the web emitter.
      if (!Q_NF->FieldByName("ID_NOTA_FISCAL")->IsNull())
        InsereClausulaIn(2, Q_NF->FieldByName("ID_NOTA_FISCAL")->Value());
      // 7: the web emitter takes the NF-e records from key list 2.
      if (emissor == 1) continue;
      // 8
      GaugeProgressao->StepBy(1);
      ++j;
      const std::int64_t chave = Q_NF->FieldByName("SEQUENCIAL_NOTA")->AsInteger();
      processadas.insert(std::to_string(chave));
      if (tpnf == "F") romaneio = Texto(Q_NF->FieldByName("SEQUENCIAL_ROMANEIO")->Value());

      std::string complemento;
      if (consultas->informacoes) {
        Passo(" - Erro ao selecionar as informações adicionais da nota: ", [&] {
          Q_infCpl->Close();
          Q_infCpl->ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
          // Only the livestock rules of "FE" name the company.
          if (data::TParam* empresa = Q_infCpl->Params().FindParam("CODIGO_EMPRESA"))
            empresa->SetValue(Q_NF->FieldByName("CODIGO_EMPRESA")->Value());
          Q_infCpl->ParamByName("TPNF")->SetValue(rtl::Variant(tpnf));
          for (Q_infCpl->Open(); !Q_infCpl->Eof(); Q_infCpl->Next())
            complemento += Texto(Q_infCpl->FieldByName("OBSERVACAO")->Value()) + " ";
          complemento = complemento.substr(0, 4344);
          // A cattle purchase adds its producer notes' total and its settlement's instalments.
          if (tpnf != "FE") return;
          Q_TotalNFP->Close();
          Q_TotalNFP->ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
          for (Q_TotalNFP->Open(); !Q_TotalNFP->Eof(); Q_TotalNFP->Next())
            complemento += Texto(Q_TotalNFP->FieldByName("OBSERVACAO")->Value());
          Q_NPR->Close();
          Q_NPR->ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
          Q_NPR->Open();
          if (!Q_NPR->IsEmpty()) complemento += " Desdobramento da(s) NPR(s).:";
          for (; !Q_NPR->Eof(); Q_NPR->Next())
            complemento += Texto(Q_NPR->FieldByName("OBSERVACAO")->Value());
        });
        complemento = complemento.substr(0, 4344);
      }

      // 9: homologation of billed loads may number the invoices from the given start.
      const double numero = tpnf == "F" && nfini > -1 && ambiente == 2
                                ? proximo++
                                : Q_NF->FieldByName("nNF")->AsFloat();
      menor = std::min(menor, numero);
      maior = std::max(maior, numero);

      nfetexto::TNotaTexto nota;
      nota.nota = nfetexto::TLinha::Da(*Q_NF);
      nota.numero = Inteiro(numero);
      nota.complemento = complemento;
      Passo(" - Erro ao selecionar os dados do(s) item(ns) da nota: ", [&] {
        Q_NFItem->Close();
        Q_NFItem->ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
        for (Q_NFItem->Open(); !Q_NFItem->Eof(); Q_NFItem->Next())
          nota.itens.push_back(nfetexto::TLinha::Da(*Q_NFItem));
      });
      if (emissor != 2) continue;
      if (!consultas->referencias.empty())
        Passo(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ", [&] {
          Q_NF_Referenciadas->Close();
          Q_NF_Referenciadas->ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
          for (Q_NF_Referenciadas->Open(); !Q_NF_Referenciadas->Eof(); Q_NF_Referenciadas->Next())
            nota.referencias.push_back(nfetexto::TLinha::Da(*Q_NF_Referenciadas));
        });
      if (!nota.referencias.empty())
        nota.complemento = ComTextoReferencias(nota.complemento, nota.referencias, tpnf);
      if (consultas->titulos)
        Passo(" - Erro ao selecionar as informações do(s) título(s): ", [&] {
          Q_Titulo->Close();
          Q_Titulo->ParamByName("SEQUENCIAL_NOTA")->SetValue(rtl::Variant(chave));
          Q_Titulo->ParamByName("NFAT")->SetValue(rtl::Variant(nota.numero));
          double original = 0, desconto = 0;
          for (Q_Titulo->Open(); !Q_Titulo->Eof(); Q_Titulo->Next()) {
            const double valor = Q_Titulo->FieldByName("VALOR_AJUSTADO")->AsFloat();
            original += valor;
            desconto += Q_Titulo->FieldByName("DESCONTO")->AsFloat();
            if (Q_Titulo->FieldByName("REPRESENTANTE_VALIDO")->AsInteger() != 1) continue;
            nfetexto::TLinha t = nfetexto::TLinha::Da(*Q_Titulo);
            t.Define("VDup", Duas(rtl::RoundDecimal(valor, 2)));
            nota.titulos.push_back(std::move(t));
          }
          const double vDesc = rtl::RoundDecimal(original * desconto / 100, 2);
          for (nfetexto::TLinha& t : nota.titulos) {
            t.Define("VOrig", Duas(rtl::RoundDecimal(original, 2)));
            t.Define("VDesc", vDesc == 0 ? std::string(" ") : Duas(vDesc));
            t.Define("VLiq", Duas(rtl::RoundDecimal(original - vDesc, 2)));
          }
        });
      const std::string texto = RemoveAcentos(nfetexto::RegistrosNota(nota, tpnf));
      Passo(" - Erro ao registro de log: ",
            [&] { GravaCopia(*Q_Copia, saida, chave, nfetexto::CabecalhoArquivo(1) + texto); });
      corpo += texto;
    }

    // 10
    Negrito(lblMontandoNFe, false);
    lblGravandoNFe->SetVisible(true);
    Negrito(lblGravandoNFe, true);
    Repinta();

    // 11
    if (emissor == 2) {
      const std::string parteRomaneio =
          tpnf == "F" ? SemReservados("(Romaneio_" + romaneio + ")") : std::string();
      const std::string nome =
          "NFe_" + Inteiro(menor) + "-" + Inteiro(maior) + "_" + SemReservados(UsuarioAtual()) +
          "_" + rtl::FormatDateTime("ddmmyyyyhhnnss", DataServidor()) + parteRomaneio + ".txt";
      const std::string caminho = pasta + "/" + nome;
      std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
      if (!arquivo) throw rtl::Exception(caminho + ": " + std::strerror(errno));
      arquivo << rtl::Utf8ToCp1252(nfetexto::CabecalhoArquivo(j) + corpo);
      arquivo.close();
      if (!arquivo)
        throw rtl::Exception(" - Erro ao salvar o arquivo: " + nome + "\rVerifique se o caminho " +
                             pasta + " está acessível.\r" + std::strerror(errno));
      arquivo_ = caminho;
      MessageDlg("Arquivo " + nome + " gerado com sucesso!\rSalvo em: " + pasta, mtInformation,
                 {mbOK});
      Negrito(lblGravandoNFe, false);
    }
  }

  // 12
  if (emissor == 2) {
    TMnota semArquivo;
    for (const TMnotaLinha& r : resumo)
      if (!processadas.count(r[0]))
        semArquivo.push_back({r[0], "Nota: " + r[1], "Série: " + r[2], "Destinatário: " + r[3]});
    if (!semArquivo.empty()) {
      auto* msg = Create<TF_NFe_Msg>(this);
      struct Libera {
        TForm* f;
        ~Libera() { f->Free(); }
      } libera{msg};
      msg->preencher_grid(semArquivo, static_cast<int>(semArquivo.size()));
      msg->ShowModal();
    }
  }

  // 13
  Close();

  // 14, 15
  if (funcaoEmissor == 1 && conferencia == 1) {
    print::TReport relatorio;
    MontaRelatorio(relatorio);
    const bool temNotas = !Q_Relatorio->IsEmpty();
    VisualizaRelatorio(relatorio);
    if (emissor == 1 && temNotas &&
        MessageDlg("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?", mtConfirmation,
                   mbYesNo) == mrYes)
      AbreEmissorWeb("http://" + ip + ":" + porta + "/zelta-nfe/");
  }

  // 16
  LimpaClausulaIn(2);
}

namespace {

constexpr const char* kRelatorio =
    "SELECT V.*, CASE WHEN V.TIPO_DOCUMENTO = 0 THEN 2 ELSE 1 END TIPO_NOTA,\n"
    "       LPAD(V.ID_NOTA_FISCAL, 8, '0') NOTA_SAIDA, 'FONE: ' || V.FONE_EMIT FONE_EMITENTE,\n"
    "       ZELTA.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMITENTE,\n"
    "       ZELTA.FORMATA_CNPJ(V.CPF_CNPJ_TRANS) CPF_CNPJ_TRANSPORTADORA,\n"
    "       ZELTA.FORMATA_CNPJ(V.CNPJ_CPF_DEST) CNPJ_CPF_DESTINATARIO,\n"
    "       V.CEP_EMIT || ' ' || V.MUNICIPIO_EMIT || ' ' || V.UF_EMIT ENDERECO_MUNICIPIO,\n"
    "       V.LOGRADOURO_EMIT || ' ' || V.NUMERO_EMIT || ' ' || ' ' || V.BAIRRO_EMIT\n"
    "         ENDERECO_REMETENTE,\n"
    "       V.LOGRADOURO_DEST || ',' || V.NUMERO_DEST ENDERECO_DESTINATARIO,\n"
    "       TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,\n"
    "       DECODE(V.FORMA_PAGAMENTO, 0, 'PAGAMENTO A VISTA', 1, 'PAGAMENTO A PRAZO', 2, "
    "'OUTROS')\n"
    "         DESCRICAO_FATURAMENTO,\n"
    "       TO_DATE(V.DATA_EMISSAO, 'YYYY-MM-DD') DATA_EMISSAO_NOTA,\n"
    "       TO_DATE(V.DATA_SAIDA_ENTRADA, 'YYYY-MM-DD') DATA_SAIDA_ENTRADA_NOTA,\n"
    "       DECODE(V.MODALIDADE_FRETE, 0, 1, 1, 2) MODALIDADE_FRETES\n"
    "  FROM ZELTA_NFE.VW_NFE2 V\n"
    " WHERE V.ID_NOTA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2)\n"
    " ORDER BY V.ID_NOTA_FISCAL";

constexpr const char* kRelatorioItens =
    "SELECT I.*, TO_NUMBER(REPLACE(I.VALOR_UNITARIO, '.', ',')) VALOR_UNITARIO_NUMERICO\n"
    "  FROM ZELTA_NFE.VW_ITEM_NFE2 I WHERE I.ID_NOTA_FISCAL = :NOTA ORDER BY I.NUMERO_ITEM";

constexpr const char* kRelatorioFatura =
    "SELECT F.*, TO_DATE(F.DVENC, 'YYYY-MM-DD') DATA_VENCIMENTO\n"
    "  FROM ZELTA_NFE.VW_FATURA2 F WHERE F.ID_NOTA_FISCAL = :NOTA ORDER BY F.NDUP";

print::TReportElement Rotulo(const std::string& texto, double x, double y, double w,
                             bool negrito = false) {
  return saidas::Rotulo("", texto, x, y, w, 4, 6, negrito);
}

print::TReportElement Campo(const std::string& campo, double x, double y, double w,
                            print::TAlinhamento a = print::TAlinhamento::Esquerda) {
  return saidas::Dado(campo, x, y, w, 4, 7, false, a);
}

using saidas::Moldura;

// Caption above, value below, in a box.
void Caixa(print::TReportBand& b, const std::string& rotulo, const std::string& campo, double x,
           double y, double w, print::TAlinhamento a = print::TAlinhamento::Esquerda) {
  b.Add(Moldura(x, y, w, 8));
  b.Add(Rotulo(rotulo, x + 0.8, y + 0.3, w - 1.6));
  b.Add(Campo(campo, x + 0.8, y + 3.8, w - 1.6, a));
}

// How the conference shows its columns: amounts with cents, weights in grams, quantities
// and unit values with four decimals, dates as day, month and year.
void FormataCampos(data::TDataSet& q) {
  static const std::pair<const char*, const char*> formatos[] = {
      {"BASE_CALCULO_ICMS", "#,##0.00"},
      {"VALOR_ICMS", "#,##0.00"},
      {"BASE_CALCULO_ICMS_ST", "#,##0.00"},
      {"VALOR_ICMS_ST", "#,##0.00"},
      {"TOTAL_PRODUTOS", "#,##0.00"},
      {"VALOR_FRETE", "#,##0.00"},
      {"VALOR_SEGURO", "#,##0.00"},
      {"VALOR_DESCONTO", "#,##0.00"},
      {"DESPESAS_ACESSORIAS", "#,##0.00"},
      {"VALOR_IPI", "#,##0.00"},
      {"VALOR_TOTAL", "#,##0.00"},
      {"TOTAL_ITEM", "#,##0.00"},
      {"VDUP", "#,##0.00"},
      {"ALIQUOTA_ICMS", "#,##0.00"},
      {"ALIQUOTA_IPI", "#,##0.00"},
      {"PESO_BRUTO", "#,##0.000"},
      {"PESO_LIQUIDO", "#,##0.000"},
      {"QUANTIDADE", "#,##0.0000"},
      {"VALOR_UNITARIO_NUMERICO", "#,##0.0000"}};
  for (const auto& [campo, formato] : formatos)
    if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat(formato);
  for (const char* campo : {"DATA_EMISSAO_NOTA", "DATA_SAIDA_ENTRADA_NOTA", "DATA_VENCIMENTO"})
    if (data::TField* f = q.FindField(campo))
      f->OnGetText = [](data::TField& campo, std::string& texto, bool) {
        texto =
            campo.IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", campo.AsDateTime());
      };
}

}  // namespace

void TF_NFe::AbreDaNota(data::TQuery& q) {
  q.Close();
  q.ParamByName("NOTA")->SetValue(Q_Relatorio->FieldByName("ID_NOTA_FISCAL")->Value());
  q.Open();
  FormataCampos(q);
}

void TF_NFe::MontaRelatorio(print::TReport& r) {
  using A = print::TAlinhamento;
  // RelatorioBeforePrint: the records of key list 2 as they are now.
  Q_Relatorio->Close();
  Q_Relatorio->SetSQLText(kRelatorio);
  Q_Relatorio->Open();
  FormataCampos(*Q_Relatorio);
  Q_RelatorioItens->SetSQLText(kRelatorioItens);
  Q_RelatorioFatura->SetSQLText(kRelatorioFatura);
  ppReport1_ = std::make_unique<print::TDataSetPipeline>(*Q_Relatorio);
  ppRelatorioItens_ = std::make_unique<print::TDataSetPipeline>(*Q_RelatorioItens);
  ppFatura_ = std::make_unique<print::TDataSetPipeline>(*Q_RelatorioFatura);

  r.Title = "DANFE de conferência";
  r.Margin = 6.35;
  r.Pipeline = ppReport1_.get();
  const double w = r.PrintableWidth();

  r.ColumnHeader.Height = 30;
  r.ColumnHeader.Add(Moldura(0, 0, w, 28));
  r.ColumnHeader.Add(Moldura(2, 2, 24, 24));  // the emitter's picture
  auto& fantasia = r.ColumnHeader.Add(Campo("FANTASIA_EMIT", 30, 3, 90));
  fantasia.Font.Size = 10;
  fantasia.Height = 6;
  fantasia.Font.Bold = true;
  r.ColumnHeader.Add(Campo("ENDERECO_REMETENTE", 30, 10, 90));
  r.ColumnHeader.Add(Campo("MUNICIPIO_EMIT", 30, 15, 90));
  r.ColumnHeader.Add(Campo("FONE_EMITENTE", 30, 20, 90));
  auto& titulo = r.ColumnHeader.Add(Rotulo("DANFE", 125, 3, 30, true));
  titulo.Font.Size = 10;
  titulo.Height = 6;
  r.ColumnHeader.Add(Rotulo("Saída: 1", 125, 10, 20));
  r.ColumnHeader.Add(Rotulo("Entrada: 2", 125, 14, 20));
  r.ColumnHeader.Add(Campo("TIPO_NOTA", 147, 12, 6));
  r.ColumnHeader.Add(Rotulo("No.", 125, 19, 8));
  r.ColumnHeader.Add(Campo("NUMERO_DOCUMENTO", 133, 19, 25));
  r.ColumnHeader.Add(Rotulo("Série:", 160, 19, 10));
  r.ColumnHeader.Add(Campo("SERIE", 170, 19, 15));

  print::TReportGroup g;
  g.Field = "ID_NOTA_FISCAL";
  g.NovaPagina = true;
  print::TReportBand& h = g.Header;

  h.Add(Rotulo("Destinatário/Remetente", 0, 0, 60, true));
  Caixa(h, "NOME / RAZÃO SOCIAL", "NOME_DEST", 0, 4, 120);
  Caixa(h, "CNPJ / CPF", "CNPJ_CPF_DESTINATARIO", 120, 4, 40);
  Caixa(h, "DATA DA EMISSÃO", "DATA_EMISSAO_NOTA", 160, 4, w - 160);
  Caixa(h, "ENDEREÇO", "ENDERECO_DESTINATARIO", 0, 12, 90);
  Caixa(h, "BAIRRO / DISTRITO", "BAIRRO_DEST", 90, 12, 45);
  Caixa(h, "CEP", "CEP_DEST", 135, 12, 25);
  Caixa(h, "DATA DA SAÍDA/ENTRADA", "DATA_SAIDA_ENTRADA_NOTA", 160, 12, w - 160);
  Caixa(h, "MUNICÍPIO", "MUNICIPIO_DEST", 0, 20, 70);
  Caixa(h, "FONE / FAX", "TELEFONE_DEST", 70, 20, 35);
  Caixa(h, "UF", "UF_DEST", 105, 20, 10);
  Caixa(h, "INSCRIÇÃO ESTADUAL", "INSCRICAO_ESTADUAL_DEST", 115, 20, 45);
  Caixa(h, "HORA DA SAÍDA", "HORA_SAIDA", 160, 20, w - 160);
  h.Add(Rotulo("Fatura", 0, 29, 30, true));
  h.Add(Campo("DESCRICAO_FATURAMENTO", 30, 29, 60));
  // Taxes and transport follow the instalments.
  print::TReportBand impostos;
  impostos.Height = 62;
  impostos.Add(Rotulo("Cálculo do Imposto", 0, 2, 60, true));
  const double c = w / 6;
  Caixa(impostos, "BASE DE CÁLCULO DO ICMS", "BASE_CALCULO_ICMS", 0, 6, c, A::Direita);
  Caixa(impostos, "VALOR DO ICMS", "VALOR_ICMS", c, 6, c, A::Direita);
  Caixa(impostos, "BASE DE CÁLC. ICMS ST", "BASE_CALCULO_ICMS_ST", 2 * c, 6, c, A::Direita);
  Caixa(impostos, "VALOR DO ICMS ST", "VALOR_ICMS_ST", 3 * c, 6, c, A::Direita);
  Caixa(impostos, "VALOR TOTAL DOS PRODUTOS", "TOTAL_PRODUTOS", 4 * c, 6, 2 * c, A::Direita);
  Caixa(impostos, "VALOR DO FRETE", "VALOR_FRETE", 0, 14, c, A::Direita);
  Caixa(impostos, "VALOR DO SEGURO", "VALOR_SEGURO", c, 14, c, A::Direita);
  Caixa(impostos, "DESCONTO", "VALOR_DESCONTO", 2 * c, 14, c, A::Direita);
  Caixa(impostos, "OUTRAS DESPESAS", "DESPESAS_ACESSORIAS", 3 * c, 14, c, A::Direita);
  Caixa(impostos, "VALOR DO IPI", "VALOR_IPI", 4 * c, 14, c, A::Direita);
  Caixa(impostos, "VALOR TOTAL DA NOTA", "VALOR_TOTAL", 5 * c, 14, c, A::Direita);
  impostos.Add(Rotulo("Transportador / Volumes Transportados", 0, 23, 80, true));
  Caixa(impostos, "NOME / RAZÃO SOCIAL", "XNOME_TRANS", 0, 27, 64);
  Caixa(impostos, "FRETE POR CONTA", "MODALIDADE_FRETES", 64, 27, 34);
  impostos.Add(Rotulo("1-Emitente 2-Destinatario", 68, 31.3, 30));
  Caixa(impostos, "PLACA DO VEÍCULO", "PLACA", 98, 27, 24);
  Caixa(impostos, "UF", "UF_PLACA", 122, 27, 10);
  Caixa(impostos, "CNPJ / CPF", "CPF_CNPJ_TRANSPORTADORA", 132, 27, w - 132);
  Caixa(impostos, "ENDEREÇO", "XENDER_TRANS", 0, 35, 80);
  Caixa(impostos, "MUNICÍPIO", "XMUN_TRANS", 80, 35, 50);
  Caixa(impostos, "UF", "UF", 130, 35, 10);
  Caixa(impostos, "INSCRIÇÃO ESTADUAL", "IE_TRANS", 140, 35, w - 140);
  Caixa(impostos, "QUANTIDADE", "QUANTIDADE_VOLUMES", 0, 43, 25, A::Direita);
  Caixa(impostos, "ESPÉCIE", "ESPECIE_VOLUMES", 25, 43, 30);
  Caixa(impostos, "MARCA", "MARCA", 55, 43, 30);
  Caixa(impostos, "NUMERAÇÃO", "NUMERO_DOCUMENTO", 85, 43, 30);
  Caixa(impostos, "PESO BRUTO", "PESO_BRUTO", 115, 43, 30, A::Direita);
  Caixa(impostos, "PESO LÍQUIDO", "PESO_LIQUIDO", 145, 43, w - 145, A::Direita);
  Caixa(impostos, "INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO", "IEST", 0, 52, 70);

  // ppGroupHeaderBand2BeforePrint: the instalments of the current NF-e.
  auto fatura = std::make_shared<print::TReport>();
  fatura->Pipeline = ppFatura_.get();
  fatura->BeforeOpen = [this] { AbreDaNota(*Q_RelatorioFatura); };
  fatura->Detail.Height = 4;
  fatura->Detail.Add(Campo("NDUP", 0, 0, 20));
  fatura->Detail.Add(Campo("DATA_VENCIMENTO", 22, 0, 25));
  fatura->Detail.Add(Campo("VDUP", 50, 0, 30, A::Direita));
  print::TReportElement subFatura;
  subFatura.Kind = print::TReportElement::TKind::SubReport;
  subFatura.Name = "Fatura";
  subFatura.Top = 34;
  subFatura.Sub = fatura;
  h.Add(subFatura);
  h.Height = 34;
  h.Children.push_back(std::move(impostos));

  // ppDetailBand2BeforePrint: the items of the current NF-e.
  auto itens = std::make_shared<print::TReport>();
  itens->Pipeline = ppRelatorioItens_.get();
  itens->BeforeOpen = [this] { AbreDaNota(*Q_RelatorioItens); };
  struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    A alinhamento;
  };
  const Coluna colunas[] = {{"CÓDIGO", "CODIGO_PRODUTO", 16, A::Esquerda},
                            {"DESCRIÇÃO", "DESCRICAO", 37, A::Esquerda},
                            {"NCM", "NCM", 15, A::Esquerda},
                            {"CST", "CST_ICMS", 8, A::Esquerda},
                            {"CFOP", "CFOP", 8, A::Esquerda},
                            {"UN", "UNIDADE_MEDIDA", 7, A::Esquerda},
                            {"QUANT.", "QUANTIDADE", 13, A::Direita},
                            {"V. UNIT.", "VALOR_UNITARIO_NUMERICO", 14, A::Direita},
                            {"V. TOTAL", "TOTAL_ITEM", 14, A::Direita},
                            {"BC ICMS", "BASE_CALCULO_ICMS", 14, A::Direita},
                            {"V. ICMS", "VALOR_ICMS", 12, A::Direita},
                            {"V. IPI", "VALOR_IPI", 12, A::Direita},
                            {"% ICMS", "ALIQUOTA_ICMS", 12, A::Direita},
                            {"% IPI", "ALIQUOTA_IPI", 10, A::Direita}};
  itens->ColumnHeader.Height = 5;
  itens->Detail.Height = 4;
  double x = 0;
  for (const Coluna& col : colunas) {
    auto& t = itens->ColumnHeader.Add(Rotulo(col.titulo, x, 0.5, col.largura - 0.5, true));
    t.Alinhamento = col.alinhamento;
    itens->Detail.Add(Campo(col.campo, x, 0, col.largura - 0.5, col.alinhamento));
    x += col.largura;
  }
  r.Detail.Height = 6;
  r.Detail.Add(Rotulo("Dados do Produto / Serviço", 0, 1, 80, true));
  print::TReportElement subItens;
  subItens.Kind = print::TReportElement::TKind::SubReport;
  subItens.Name = "Itens";
  subItens.Top = 5;
  subItens.Sub = itens;
  r.Detail.Add(subItens);

  print::TReportBand& f = g.Footer;
  f.Height = 40;
  f.Add(Rotulo("Dados Adicionais", 0, 2, 60, true));
  f.Add(Moldura(0, 6, 130, 32));
  f.Add(Rotulo("INFORMAÇÔES COMPLEMENTARES", 1, 6.5, 100));
  print::TReportElement inf = Campo("INFORMACOES_COMPLEMENTARES", 1, 10, 127);
  inf.Kind = print::TReportElement::TKind::Memo;
  inf.Height = 27;
  inf.Clip = true;
  f.Add(inf);
  f.Add(Moldura(130, 6, w - 130, 32));
  f.Add(Rotulo("RESERVADO AO FISCO", 131, 6.5, w - 132));
  print::TReportElement fisco = Campo("INFORMACOES_ADICIONAIS_FISCO", 131, 10, w - 133);
  fisco.Kind = print::TReportElement::TKind::Memo;
  fisco.Height = 27;
  fisco.Clip = true;
  f.Add(fisco);
  r.Groups.push_back(std::move(g));
}

void AbreEmissorWeb(const std::string& endereco) {
  // The desktop's opener takes the address as one argument of its own.
  TLancaPrograma lanca = SetLancaPrograma(nullptr);
  SetLancaPrograma(lanca);
  lanca({"xdg-open", endereco});
}

bool GeraNFeNotaEntrada(TComponent* dono, std::int64_t sequencialNotaEntrada) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(PV.UTILIZA_NFE, 0) UTILIZA_NFE, N.SEQUENCIAL_CATEGORIA_ENTRADA,\n"
      "       NVL(CN.IMPRIME_NOTA, 0) IMPRIME_NOTA\n"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
      "  JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = :EMPRESA\n"
      "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN\n"
      "    ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  q.ParamByName("EMPRESA")->SetValue(EmpresaAtual());
  q.ParamByName("NOTA")->SetValue(rtl::Variant(sequencialNotaEntrada));
  q.Open();
  if (q.IsEmpty() || q.FieldByName("UTILIZA_NFE")->AsInteger() != 1) return false;
  if (q.FieldByName("IMPRIME_NOTA")->AsInteger() != 1) {
    MessageDlg("Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de "
               "Categoria de nota de entrada, codigo " +
                   Texto(q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()) +
                   ", deve ser marcada.",
               mtWarning, {mbOK});
    return false;
  }
  auto* janela = Create<TF_NFe>(dono);
  struct Libera {
    TF_NFe* j;
    ~Libera() { j->Free(); }
  } libera{janela};
  janela->Show();
  janela->gerarNFe(TNronf{sequencialNotaEntrada}, 1, "ES", -1, 1);
  return true;
}
