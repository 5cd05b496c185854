#include "printouts/duplicatas/Duplicata.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"
#include "platform/print/EscP.h"
#include "platform/print/RawPrinter.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "printouts/ConsultasDuplicata.h"

namespace duplicata {

namespace {

constexpr int kLinhasBruto = 36;
constexpr int kColunasBruto = 400;  // values are never cut; the line is as long as they make it

std::vector<TRegistro> LeTodos(data::TQuery& q) {
  std::vector<TRegistro> rows;
  for (q.First(); !q.Eof(); q.Next()) rows.emplace_back().Le(q);
  q.Close();
  return rows;
}

std::vector<TRegistro> Abre(data::TQuery& q, const std::string& base,
                            std::initializer_list<const char*> linhas) {
  q.Close();
  rtl::TStringList sql;
  sql.SetText(base);
  for (const char* l : linhas) sql.Add(l);
  q.SetSQL(sql);
  q.Open();
  return LeTodos(q);
}

// Orders of the load the invoice list stands on whose representative earns by
// distribution: the rows of the window's fallback statement then stand for titles.
double PedidosDistribuicao(TF_Nota_Faturada& j) {
  data::TQuery& nf = j.Q_Nota_Fiscal();
  data::TField* carga = nf.Active() && !nf.Eof() ? nf.FindField("SEQUENCIAL_ROMANEIO") : nullptr;
  if (!carga || carga->IsNull()) return 0;
  data::TQuery& q = j.Q_VerificaZavarudi();
  q.Close();
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(carga->AsFloat()));
  q.Open();
  return q.Eof() ? 0 : q.FieldByName("QUANTIDADE")->AsFloat();
}

std::vector<TRegistro> LinhasBase(TF_Nota_Faturada& j) {
  auto abre = [&] {
    return Abre(j.Q_Impressao_Duplicata(), j.sql_impressao_duplicata(),
                {"and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE "
                 "CHAVE = 0) ",
                 "order by nf.nota_saida, numero_titulo"});
  };
  std::vector<TRegistro> rows = abre();
  if (rows.empty() && PedidosDistribuicao(j) > 0) {
    j.sql_impressao_duplicata() = j.Q_DuplicataSemTitulo().Text();
    rows = abre();
  }
  return rows;
}

void Informa(TTipoMensagem tipo, const std::string& texto) {
  TMensagem m;
  m.Tipo = tipo;
  m.Texto = texto;
  MostraMensagem(m);
}

std::vector<TRegistro> LinhasSalvenor(TF_Nota_Faturada& j) {
  data::TQuery sem(&j.Database());
  sem.SetSQLText(consultas::NotasSemTitulo());
  sem.Open();
  std::string notas;
  for (const TRegistro& r : LeTodos(sem))
    notas += (notas.empty() ? "" : ", ") + rtl::FormatFloat("000000", r.Numero("NOTA_SAIDA"));
  if (!notas.empty())
    Informa(tmAviso, "Nota(s) sem títulos a receber, sem duplicata impressa: " + notas + ".");
  data::TQuery& q = j.Q_Impressao_Duplicata();
  return Abre(q, consultas::DuplicataSalvenor(), {});
}

std::vector<TRegistro> LinhasLurvane(TF_Nota_Faturada& j) {
  return Abre(j.Q_Impressao_Duplicata(), consultas::DuplicataLurvane(), {});
}

std::vector<TRegistro> LinhasQuistal(TF_Nota_Faturada& j) {
  data::TQuery& q = j.Q_Impressao_Duplicata_Quistal();
  q.Close();
  q.Open();
  std::vector<TRegistro> rows = LeTodos(q);
  if (rows.empty() && PedidosDistribuicao(j) > 0) {
    // The fallback's rows are invoices, not titles: they have no bill value,
    // interest, billing address or title key for this form.
    Informa(tmAviso,
            "A(s) nota(s) selecionada(s) não possui(em) títulos a receber. Este modelo de "
            "duplicata é impresso somente a partir dos títulos da nota.");
    rtl::Abort();
  }
  return rows;
}

std::vector<TRegistro> Linhas(TF_Nota_Faturada& j, TLinhas l) {
  switch (l) {
    case TLinhas::Base:
      return LinhasBase(j);
    case TLinhas::Salvenor:
      return LinhasSalvenor(j);
    case TLinhas::Lurvane:
      return LinhasLurvane(j);
    case TLinhas::Quistal:
      return LinhasQuistal(j);
  }
  return {};
}

std::string Data(const rtl::Variant& v) {
  if (v.IsNull() || v.AsString().empty()) return "";
  return rtl::FormatDateTime("dd/mm/yyyy", v.AsDateTime());
}

// The bills' marks, committed with the run's own transaction (a savepoint when
// the caller has one open, which the caller then commits).
void MarcaTitulos(data::TDatabase& db, const std::vector<rtl::Variant>& titulos) {
  if (titulos.empty()) return;
  constexpr const char* kPonto = "ZELTA_MARCA_DUPLICATA";
  bool doChamador = db.InTransaction();
  if (doChamador)
    db.GetSession().Savepoint(kPonto);
  else
    db.StartTransaction();
  try {
    data::TQuery q(&db);
    q.SetSQLText(consultas::MarcaDuplicata());
    for (const rtl::Variant& t : titulos) {
      q.ParamByName("p_sequencial_titulo_receber")->SetValue(t);
      q.ExecSQL();
    }
    if (doChamador)
      db.GetSession().ReleaseSavepoint(kPonto);
    else
      db.Commit();
  } catch (...) {
    if (doChamador)
      db.GetSession().RollbackToSavepoint(kPonto);
    else if (db.InTransaction())
      db.Rollback();
    throw;
  }
}

rtl::Variant ChaveTitulo(const TRegistro& r) {
  return r.Numero("SEQUENCIAL_TITULO_RECEBER") > 0 ? r.Valor("SEQUENCIAL_TITULO_RECEBER")
                                                   : rtl::Variant();
}

// ---------------------------------------------------------------- raw file

std::string ValorBruto(const TPedaco& p, const TRegistro& r,
                       const std::vector<std::string>& palavras) {
  switch (p.Tipo) {
    case TValorBruto::Texto:
      return r.Texto(p.Nome);
    case TValorBruto::Data:
      return Data(r.Valor(p.Nome));
    case TValorBruto::Nota:
      return rtl::FormatFloat("000000", r.Numero(p.Nome));
    case TValorBruto::Valor:
      return rtl::FormatFloat("###,###,##0.00", r.Numero(p.Nome));
    case TValorBruto::SemEspacos:
      return RemoveEspacos(r.Texto(p.Nome));
    case TValorBruto::Esquerda:
      return impressao::Trecho(RemoveEspacos(r.Texto(p.Nome)) + Espacos(p.Largura), 1, p.Largura);
    case TValorBruto::Literal:
      return p.Nome;
    case TValorBruto::Palavras:
      return palavras.at(static_cast<size_t>(p.Nome[0] - '1'));
  }
  return "";
}

print::TTextPage FolhaBruta(TF_Nota_Faturada& j, const TModeloDuplicata& m, const TRegistro& r) {
  rtl::TExtenso& e = j.Extenso1();
  e.Value = r.Numero("VALOR");
  j.extenso() = e.Text();
  std::vector<std::string> palavras = PalavrasDuplicata(j.extenso(), 90, false);
  std::vector<std::string> linhas(kLinhasBruto + 1);
  for (const TPedaco& p : m.Pedacos)
    linhas.at(static_cast<size_t>(p.Linha)) += Espacos(p.Brancos) + ValorBruto(p, r, palavras);
  print::TTextPage folha(kLinhasBruto, kColunasBruto, print::Seis, print::S10cpp);
  for (int l = 2; l <= kLinhasBruto; ++l)
    folha.Escrever(l, 1, print::Caracteres(linhas[static_cast<size_t>(l)], false), 0);
  return folha;
}

// The run's file: a name of its own in the user's temporary folder, readable
// by that user alone.
std::string GravaArquivo(const std::string& bytes) {
  std::string modelo = (std::filesystem::temp_directory_path() / "duplicatas-XXXXXX").string();
  std::vector<char> nome(modelo.begin(), modelo.end());
  nome.push_back('\0');
  int fd = ::mkstemp(nome.data());
  if (fd < 0) throw rtl::Exception("Não foi possível criar o arquivo das duplicatas.");
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  bool gravado = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  gravado = ::close(fd) == 0 && gravado;
  if (!gravado) {
    std::remove(nome.data());
    throw rtl::Exception("Não foi possível gravar o arquivo das duplicatas.");
  }
  return nome.data();
}

void ImprimeBruto(TF_Nota_Faturada& j, const TModeloDuplicata& m) {
  std::vector<TRegistro> rows = Linhas(j, m.Linhas);
  if (rows.empty()) {
    Informa(tmInformacao, "Nenhuma duplicata a imprimir para a(s) nota(s) selecionada(s).");
    return;
  }
  std::vector<print::TTextPage> folhas;
  std::vector<rtl::Variant> titulos;
  for (const TRegistro& r : rows) {
    folhas.push_back(FolhaBruta(j, m, r));
    rtl::Variant t = ChaveTitulo(r);
    if (m.Marca && !t.IsNull()) titulos.push_back(t);
  }
  std::string arquivo = GravaArquivo(print::ArquivoBruto(folhas));
  j.F() = arquivo;
  try {
    print::EnviaArquivoImpressora(arquivo, "PRN");
  } catch (const std::exception& e) {
    std::remove(arquivo.c_str());
    throw rtl::Exception(
        "Não foi possível enviar as duplicatas para a impressora; nenhuma foi "
        "marcada como impressa. (" +
        std::string(e.what()) + ")");
  }
  std::remove(arquivo.c_str());
  MarcaTitulos(j.Database(), titulos);
}

// ------------------------------------------------------------ text printer

void CondicoesEspeciais(TF_Nota_Faturada& j) {
  if (j.VerificouCondEspeciais()) return;
  std::string r = vcl::InputBox("Condições Especiais", "", "5,00%");
  j.CondEspeciais() = rtl::Trim(r).empty()
                          ? std::string()
                          : "APOS VCTO COBRAR COMIS.DE PERMANEN.DE " + r + " AO MES";
  j.VerificouCondEspeciais() = true;
}

void ImprimeTexto(TF_Nota_Faturada& j, const TModeloDuplicata& m) {
  if (m.Linhas == TLinhas::Lurvane) CondicoesEspeciais(j);
  std::vector<TRegistro> rows = Linhas(j, m.Linhas);
  print::TRDprint& rd = j.RDPrintDup();
  std::vector<rtl::Variant> impressos;
  try {
    for (const TRegistro& r : rows) {
      TContexto ctx;
      ctx.Janela = &j;
      ctx.Db = &j.Database();
      ctx.Rd = &rd;
      ctx.Cabecalho = r;
      rd.Abrir();
      if (m.SetupAntes && !rd.Setup()) rd.Abrir();  // printed whatever the answer
      if (m.Prepara) m.Prepara(ctx);
      impressao::ColocaCampos(ctx, nullptr, m.Grade);
      if (m.Depois) m.Depois(ctx);
      if (!m.SetupAntes && !rd.Setup()) continue;  // the bill's job is dropped
      bool preview = rd.OpcoesPreview.Preview;
      rd.Fechar();
      rtl::Variant t = ChaveTitulo(r);
      if (m.Marca && !preview && !t.IsNull()) impressos.push_back(t);
    }
  } catch (...) {
    try {
      MarcaTitulos(j.Database(), impressos);
    } catch (...) {
    }
    throw;
  }
  MarcaTitulos(j.Database(), impressos);
}

}  // namespace

std::vector<std::string> PalavrasDuplicata(const std::string& extenso, int largura,
                                           bool asteriscos) {
  std::string t = asteriscos ? rtl::Trim(extenso) + " " + Replica("*", 135) : extenso;
  std::vector<std::string> pecas = impressao::Pecas(t, largura, 3);
  pecas.resize(3);
  for (std::string& p : pecas) p = rtl::UpperCase(asteriscos ? RemoveAcentos(p) : p);
  return pecas;
}

void PalavrasEDocumento(TContexto& ctx, double valor) {
  TF_Nota_Faturada& j = *ctx.Janela;
  j.Extenso1().Value = valor;
  j.extenso() = j.Extenso1().Text();
  auto palavras = PalavrasDuplicata(j.extenso(), 43, true);
  for (size_t k = 0; k < palavras.size(); ++k)
    ctx.Valores["PALAVRAS" + std::to_string(k + 1)] = palavras[k];
  std::string cgc = ctx.Cabecalho.Texto("CGC");
  ctx.Valores["DOCUMENTO"] =
      ctx.Cabecalho.Texto("TIPO_PESSOA") != "J" ? FormataCPF(cgc) : FormataCNPJ(cgc);
}

std::string DataPorExtenso(const rtl::Variant& data) {
  if (data.IsNull() || data.AsString().empty()) return "";
  int a = 0, m = 0, d = 0;
  rtl::DecodeDate(data.AsDateTime(), a, m, d);
  return rtl::FormatFloat("00", d) + " DE " + rtl::AnsiUpperCase(NomeMes(m)) + " DE " +
         std::to_string(a);
}

std::string Vencimento(const TRegistro& r, const char* emissao, const char* vencimento) {
  const rtl::Variant& e = r.Valor(emissao);
  const rtl::Variant& v = r.Valor(vencimento);
  if (!e.IsNull() && !v.IsNull() && Data(e) == Data(v)) return "C/Apresen.";
  return Data(v);
}

void ImprimeDuplicatas(TF_Nota_Faturada& janela, const TModeloDuplicata& modelo) {
  if (!modelo.Pedacos.empty())
    ImprimeBruto(janela, modelo);
  else
    ImprimeTexto(janela, modelo);
}

}  // namespace duplicata
